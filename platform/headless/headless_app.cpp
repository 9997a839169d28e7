#include "platform/headless/headless_app.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/headless/dump.h"
#include "platform/services/temp_folder.h"

namespace lv {

namespace {

// The virtual clock stops here, at about 31 years. A double there still tells apart times a
// ten-thousandth of a millisecond apart, far finer than the hundredths the output prints, and
// every time the engine derives from it (timers, tween fractions, sprite frames) stays exact
// enough and far from the range of any integer.
constexpr double kMaxClockMs = 1e12;

std::optional<double> parseNumber(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// What separates the words of a command: the blanks of the C locale.
constexpr std::string_view kBlanks = " \t\n\v\f\r";

std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> out;
    for (std::size_t at = 0;;) {
        const auto begin = text.find_first_not_of(kBlanks, at);
        if (begin == std::string_view::npos) return out;
        const auto end = std::min(text.find_first_of(kBlanks, begin), text.size());
        out.emplace_back(text.substr(begin, end - begin));
        at = end;
    }
}

std::string_view trimRight(std::string_view s) {
    while (!s.empty() && (s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
    return s;
}

// Script input as an error line quotes it: a long text is cut after about 200 bytes, on a
// character boundary, and marked as cut, so that a huge line costs no huge message.
std::string clipped(std::string_view text) {
    constexpr std::size_t kMax = 200;
    if (text.size() <= kMax) return std::string(text);
    std::size_t cut = kMax;
    // Back off UTF-8 continuation bytes so that no character is split.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "…";
}

}  // namespace

HeadlessApp::HeadlessApp(const Options& options, std::ostream& out, const ScriptBackend& backend)
    : rec_(engine_.timeline(), out),
      console_(rec_),
      sound_(rec_, options.assets),
      system_(rec_, paths(options, console_)),
      ads_(rec_),
      facebook_(rec_),
      downloader_(rec_, system_.tempDir()),
      gates_(rec_),
      finds_(rec_),
      measured_(backend.metrics ? *backend.metrics : estimate_),
      backend_(backend),
      services_{engine_, sound_,  system_,   console_,   facebook_,     downloader_,
                ads_,    random_, measured_, Settings{}, options.assets} {
    services_.gates = &gates_;
    services_.finds = &finds_;
    services_.mutedForRun = options.mute;
    if (options.settings) services_.settings = Settings::load(*options.settings, &console_);
    if (!ensureDirectory(system_.documentsDir())) {
        console_.print(system_.documentsDir() + ": cannot be created");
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
    // Views into the line, not copies: a script line may be very long.
    const std::string_view line = trimRight(raw);
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos || line[first] == '#') return true;
    const std::string_view body = line.substr(first);
    const auto space = body.find(' ');
    const std::string cmd(body.substr(0, space));
    const std::string_view rest = space == std::string_view::npos ? "" : body.substr(space + 1);
    const auto args = cmd == "wait" || cmd == "down" || cmd == "move" || cmd == "up" || cmd == "tap"
                          ? words(rest)
                          : std::vector<std::string>();

    if (cmd == "quit") return false;
    if (cmd == "wait") {
        auto ms = args.size() == 1 ? parseNumber(args[0]) : std::nullopt;
        if (!ms || *ms < 0 || *ms > kMaxClockMs - engine_.timeline().now()) {
            return fail(
                "wait takes one number of milliseconds, at most what keeps the clock "
                "within 1000000000000 ms: " +
                clipped(body));
        }
        engine_.advanceTo(engine_.timeline().now() + *ms);
    } else if (cmd == "down" || cmd == "move" || cmd == "up" || cmd == "tap") {
        auto x = args.size() == 2 ? parseNumber(args[0]) : std::nullopt;
        auto y = args.size() == 2 ? parseNumber(args[1]) : std::nullopt;
        if (!x || !y) return fail(cmd + " takes a point X Y: " + clipped(body));
        touch(cmd, {*x, *y});
    } else if (cmd == "tap-on") {
        if (rest.empty()) return fail("tap-on needs a selector");
        auto at = find(std::string(rest));
        if (!at) return fail("tap-on: nothing matches \"" + clipped(rest) + "\"");
        touch("tap", *at);
    } else if (cmd == "gate-solve") {
        solveGate();
    } else if (cmd == "dump") {
        JsonLine dump = rec_.start();
        writeDump(engine_, services_.text, dump);
        rec_.finish(dump);
    } else if (cmd == "shot") {
        if (rest.empty()) return fail("shot needs a file name");
        std::string error = "no renderer in this build";
        if (!backend_.shot || !backend_.shot(engine_, services_, std::string(rest), error)) {
            // The reason may name the file again.
            return fail("shot " + clipped(rest) + ": " + clipped(error));
        }
    } else if (cmd == "fb-login" || cmd == "fb-cancel" || cmd == "fb-respond") {
        FacebookEvent ev;
        if (cmd == "fb-respond") {
            ev.type = FacebookEvent::Type::Request;
            ev.response = std::string(rest);
        } else {
            ev.phase = cmd == "fb-login" ? "login" : "loginCancelled";
        }
        if (!facebook_.deliver(ev)) return fail(cmd + ": there has been no sign-in");
    } else if (cmd == "download-ok" || cmd == "download-fail") {
        if (!downloader_.finishOldest(cmd == "download-ok")) {
            return fail(cmd + ": no download is pending");
        }
    } else {
        return fail("unknown command: " + clipped(body));
    }
    engine_.advanceTo(engine_.timeline().now());
    return true;
}

SystemPaths HeadlessApp::paths(const Options& o, Console& console) {
    return {
        o.platform.value_or(nativePlatformName()), o.dataDir.value_or(defaultDocumentsDir()),
        usableTempFolder(o.tempDir.value_or(defaultTempDir()),
                         o.tempDir ? TempFolderChoice::Given : TempFolderChoice::Default, console),
        o.userLanguage.value_or(userLanguageFromEnvironment())};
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

void HeadlessApp::solveGate() {
    if (!gates_.answer() || !find("parentGate")) {
        fail("gate-solve: no parent gate is shown");
        return;
    }
    // A copy: the last right digit passes the gate, which forgets its answer.
    const std::string answer = *gates_.answer();
    for (char digit : answer) {
        const std::string id = std::string("gateDigit") + digit;
        auto at = find(id);
        if (!at) {
            fail("gate-solve: nothing matches \"" + id + "\"");
            return;
        }
        touch("tap", *at);
    }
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
