#pragma once

#include "platform/Files.h"

namespace kabbit::platform {

/// Empty when there is no such file; any other failure throws `std::system_error`.
std::optional<Bytes> ReadWholeFile(const std::string& path);

class DiskFiles : public Files {
public:
    explicit DiskFiles(std::string dataFolder) : dataFolder_(std::move(dataFolder)) {}

    const std::string& DataFolder() const override { return dataFolder_; }
    void CreateFolder(const std::string& path) override;
    std::optional<Bytes> Read(const std::string& path) override { return ReadWholeFile(path); }
    void Write(const std::string& path, ByteSpan data) override;

private:
    std::string dataFolder_;
};

}  // namespace kabbit::platform
