#include <memory>

#include "platform/engine/engine.h"
#include "platform/net/net_facebook_client.h"
#include "platform/services/console.h"

namespace lv {

namespace {

// Sharing where this build has no sign-in: every sign-in fails at once, as a refused one
// would, and says why on the console.
class NoFacebookClient : public FacebookClient {
  public:
    NoFacebookClient(Engine& engine, Console& console) : engine_(engine), console_(console) {}

    void login(const std::string&, const std::vector<std::string>&,
               FacebookListener listener) override {
        console_.print("Facebook sign-in failed: not available in this build");
        engine_.post([listener] {
            FacebookEvent ev;
            ev.phase = "loginFailed";
            ev.isError = true;
            if (listener.onEvent && listener.owner.alive()) listener.onEvent(ev);
        });
    }

    void request(const std::string& path, const std::string&,
                 const std::map<std::string, std::string>&) override {
        console_.print("Facebook request " + path + ": not signed in");
    }

  private:
    Engine& engine_;
    Console& console_;
};

}  // namespace

std::unique_ptr<FacebookClient> makeFacebookClient(Engine& engine, System&, const Settings&,
                                                   Console& console) {
    return std::make_unique<NoFacebookClient>(engine, console);
}

}  // namespace lv
