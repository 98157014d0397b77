/*
 * Builds the full address from the host's settings, posts to it and sorts refusals from replies. A
 * refusal becomes an IOError, and any other reply is returned unchanged. The error text is kept
 * per thread, so workers don't clear each other's.
 */
#include "library/io/Http.h"

#include "cfg/Config.h"
#include "library/io/IOError.h"
#include "library/util/StringUtil.h"
#include "platform/Clock.h"
#include "platform/Host.h"
#include "platform/HttpClient.h"

namespace kabbit::Http {
namespace {

std::string PlatformName() {
    switch (Config::Platform()) {
    case Platforms::Android: return "android";
    case Platforms::iOS: return "iOS";
    default: return "None";
    }
}

void AddQueryItem(std::string& address, const std::string& item) {
    // The first item gets '?' and later ones '&', so "a.php" ends up as
    // "a.php?platform=...&pkg=...&" plus the time.
    address += address.find('?') == address.npos ? '?' : '&';
    address += item;
}

std::string AddressOf(platform::Host& host, std::string_view url) {
    const platform::Settings& settings = host.GetSettings();
    std::string address = settings.rankingUrl + "ranking/" + std::string(url);
    if (address.find(".php") != address.npos) {
        AddQueryItem(address, "platform=" + PlatformName() + "&pkg=" + settings.appId);
    }
    // The time keeps caches from answering in the server's place.
    AddQueryItem(address, std::to_string(host.GetClock().WallMillis()));
    return address;
}

}  // namespace

std::string& ErrText() {
    thread_local std::string text;
    return text;
}

std::string Connect(std::string_view url, const std::optional<Post>& post) {
    ErrText().clear();
    std::optional<platform::FormField> field;
    // Without a post the field stays empty, but the request is still a post.
    if (post) field = {post->name_, post->data_};

    platform::Host& host = platform::CurrentHost();
    std::string reply = host.GetHttp().Post(AddressOf(host, url), field);
    // Two letters decide, so no valid reply may begin with "NG". "NG,full" throws "full", and a
    // bare "NG" throws the fallback text.
    if (reply.starts_with("NG")) {
        const auto parts = StringUtil::Split(reply, ',', true, true);
        throw IOError(parts.size() > 1 ? parts[1] : "the server refused without a reason");
    }
    return reply;
}

}  // namespace kabbit::Http
