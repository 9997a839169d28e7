#include "platform/headless/headless_app.h"

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "platform/headless/dump.h"

namespace lv {

namespace {

std::optional<double> parseNumber(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

std::string trimRight(std::string s) {
    while (!s.empty() && (s.back() == '\r' || s.back() == '\n')) s.pop_back();
    return s;
}

}  // namespace

HeadlessApp::HeadlessApp(const Options& options, std::ostream& out, const ScriptBackend& backend)
    : rec_(engine_.timeline(), out),
      console_(rec_),
      sound_(rec_),
      system_(rec_, paths(options)),
      ads_(rec_),
      facebook_(rec_),
      downloader_(rec_, system_.tempDir()),
      backend_(backend),
      services_{engine_,    sound_,        system_,
                console_,   facebook_,     downloader_,
                ads_,       random_,       backend.metrics ? *backend.metrics : estimate_,
                Settings{}, options.assets} {
    services_.mutedForRun = options.mute;
    if (options.settings) services_.settings = Settings::load(*options.settings, &console_);
    for (const auto& dir : {system_.documentsDir(), system_.tempDir()}) {
        if (!ensureDirectory(dir)) console_.print(dir + ": cannot be created");
    }
    engine_.scenes().onSceneCreated = [this](const std::string& name) {
        rec_.event("scene", {{"name", name}});
    };
}

void HeadlessApp::start(const AppStarter& starter) {
    app_ = starter(services_);
    engine_.advanceTo(engine_.timeline().now());
}

bool HeadlessApp::run(const std::string& raw) {
    const std::string line = trimRight(raw);
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') return true;
    const std::string body = line.substr(first);
    const auto space = body.find(' ');
    const std::string cmd = body.substr(0, space);
    const std::string rest = space == std::string::npos ? "" : body.substr(space + 1);
    const auto args = words(rest);

    if (cmd == "quit") return false;
    if (cmd == "wait") {
        auto ms = args.size() == 1 ? parseNumber(args[0]) : std::nullopt;
        if (!ms || *ms < 0) return fail("wait takes one number of milliseconds: " + body);
        engine_.advanceTo(engine_.timeline().now() + *ms);
    } else if (cmd == "down" || cmd == "move" || cmd == "up" || cmd == "tap") {
        auto x = args.size() == 2 ? parseNumber(args[0]) : std::nullopt;
        auto y = args.size() == 2 ? parseNumber(args[1]) : std::nullopt;
        if (!x || !y) return fail(cmd + " takes a point X Y: " + body);
        touch(cmd, {*x, *y});
    } else if (cmd == "tap-on") {
        if (rest.empty()) return fail("tap-on needs a selector");
        auto at = find(rest);
        if (!at) return fail("tap-on: nothing matches \"" + rest + "\"");
        touch("tap", *at);
    } else if (cmd == "dump") {
        rec_.line(dumpEngine(engine_, services_.text));
    } else if (cmd == "shot") {
        if (rest.empty()) return fail("shot needs a file name");
        std::string error = "no renderer in this build";
        if (!backend_.shot || !backend_.shot(engine_, services_, rest, error)) {
            return fail("shot " + rest + ": " + error);
        }
    } else if (cmd == "fb-login" || cmd == "fb-cancel" || cmd == "fb-respond") {
        FacebookEvent ev;
        if (cmd == "fb-respond") {
            ev.type = FacebookEvent::Type::Request;
            ev.response = rest;
        } else {
            ev.phase = cmd == "fb-login" ? "login" : "loginCancelled";
        }
        if (!facebook_.deliver(ev)) return fail(cmd + ": there has been no sign-in");
    } else if (cmd == "download-ok" || cmd == "download-fail") {
        if (!downloader_.finishOldest(cmd == "download-ok")) {
            return fail(cmd + ": no download is pending");
        }
    } else {
        return fail("unknown command: " + body);
    }
    engine_.advanceTo(engine_.timeline().now());
    return true;
}

SystemPaths HeadlessApp::paths(const Options& o) {
    return {o.platform.value_or(nativePlatformName()), o.dataDir.value_or(defaultDocumentsDir()),
            o.tempDir.value_or(defaultTempDir())};
}

bool HeadlessApp::fail(const std::string& message) {
    rec_.error(message);
    return true;
}

void HeadlessApp::touch(const std::string& cmd, Point at) {
    if (cmd == "down" || cmd == "tap") engine_.touch(TouchPhase::Began, at);
    if (cmd == "move") engine_.touch(TouchPhase::Moved, at);
    if (cmd == "up" || cmd == "tap") engine_.touch(TouchPhase::Ended, at);
}

std::optional<Point> HeadlessApp::find(const std::string& selector) {
    std::optional<Point> found;
    for (const Node* n : engine_.drawList()) {
        bool match = n->id == selector;
        if (n->kind == NodeKind::Image)
            match |= static_cast<const ImageNode*>(n)->image == selector;
        if (n->kind == NodeKind::Text) match |= static_cast<const TextNode*>(n)->text == selector;
        if (n->kind == NodeKind::Button) {
            const auto* b = static_cast<const ButtonNode*>(n);
            match |= b->currentImage() == selector || (!b->label.empty() && b->label == selector);
        }
        if (match) found = n->pos;  // the last match is the front-most
    }
    return found;
}

}  // namespace lv
