#pragma once

#include "platform/services/ad_banner.h"
#include "platform/services/downloader.h"
#include "platform/services/facebook.h"

namespace lv {

class Console;

// FIXME: stand-ins for the network services of the window until the real ones arrive. Each
// says on the console what it was asked and does nothing more: no sign-in event, no download
// completion, no banner.
class PlaceholderFacebook : public FacebookClient {
  public:
    explicit PlaceholderFacebook(Console& console) : console_(console) {}
    void login(const std::string& appId, const std::vector<std::string>& permissions,
               FacebookListener listener) override;
    void request(const std::string& path, const std::string& method,
                 const std::map<std::string, std::string>& fields) override;

  private:
    Console& console_;
};

class PlaceholderDownloader : public Downloader {
  public:
    explicit PlaceholderDownloader(Console& console) : console_(console) {}
    void download(const std::string& url, const std::string& fileName,
                  std::function<void(bool ok)> done) override;

  private:
    Console& console_;
};

class PlaceholderAdBanner : public AdBanner {
  public:
    explicit PlaceholderAdBanner(Console& console) : console_(console) {}
    void start(const std::map<std::string, std::string>& publisherIds) override;
    void show(double x, double y, double w, double h) override;
    void hide() override;

  private:
    Console& console_;
};

}  // namespace lv
