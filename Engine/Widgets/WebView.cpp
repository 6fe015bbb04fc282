/*
 * Fetches a page, cuts its markup into paragraphs and lists them as labels, with links as buttons.
 * The address asked for last is remembered, and a reply for another one is dropped. A pressed link
 * goes back into loading, resolved against that address, or to the owner if it has the owner's
 * scheme.
 */
#include "Engine/Widgets/WebView.h"

#include <curl/curl.h>

#include <algorithm>
#include <set>

#include "Engine/Services/HttpClient.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Button.h"

namespace engine {
namespace {

constexpr float kMargin = 40;
constexpr std::size_t kMostPageBytes = 1 << 20;
constexpr std::size_t kMostParagraphs = 400;
constexpr Color kInk{51, 51, 51};
constexpr Color kLinkInk{20, 90, 200};

struct Paragraph {
    std::string text;
    std::string link;
    bool isHeading = false;
};

std::string unescaped(std::string text) {
    // The ampersand comes last, so that an escaped entity is decoded once: "&amp;lt;" becomes
    // "&lt;" and not "<".
    constexpr std::pair<std::string_view, const char*> kEntities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&nbsp;", " "}, {"&amp;", "&"}};
    for (const auto& [entity, character] : kEntities) {
        for (auto at = text.find(entity); at != text.npos; at = text.find(entity, at + 1))
            text.replace(at, entity.size(), character);
    }
    return text;
}

std::string linkOf(std::string_view tag) {
    const auto name = tag.find("href=");
    // The character after "href=" is taken as the quote that also closes the value, so there has
    // to be one.
    if (name == tag.npos || name + 6 > tag.size()) return "";
    const auto value = tag.substr(name + 6);
    return unescaped(std::string(value.substr(0, value.find(tag[name + 5]))));
}

std::string nameOf(std::string_view tag) {
    // A closing tag keeps its slash, so "/B" becomes "/b"; the sets of names rely on that.
    std::string name(tag.substr(0, tag.find_first_of(" \t\r\n")));
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return name;
}

// The page's text: every tag but those that only style their text begins a new paragraph.
std::vector<Paragraph> paragraphsOf(std::string_view html) {
    static const std::set<std::string> kInline{"b", "/b", "i", "/i", "em", "/em", "strong", "/strong", "span", "/span"};
    static const std::set<std::string> kUnseen{"title", "script", "style"};
    std::vector<Paragraph> paragraphs(1);
    for (std::size_t at = 0; at < html.size() && paragraphs.size() < kMostParagraphs; ++at) {
        // Taken anew each round, because the pop and push below invalidate it.
        std::string& text = paragraphs.back().text;
        if (html[at] != '<') {
            const bool isBlank = std::isspace(static_cast<unsigned char>(html[at]));
            // A run of blanks becomes one space, and blanks that lead a paragraph are dropped.
            if (!isBlank || (!text.empty() && text.back() != ' ')) text += isBlank ? ' ' : html[at];
            continue;
        }
        const auto tag = html.substr(at + 1, html.find('>', at) - at - 1);
        const auto name = nameOf(tag);
        // Lands on the '>', which the loop then steps over.
        at += tag.size() + 1;
        // Stops just before the next closing tag, so that it is read as a tag in its turn, or at
        // the end of the page if there is none.
        if (kUnseen.contains(name)) at = std::min(html.find("</", at), html.size()) - 1;
        if (kInline.contains(name)) continue;
        // An empty paragraph is replaced, so tags in a row leave no blank lines between them.
        if (text.empty()) paragraphs.pop_back();
        paragraphs.push_back({"", name == "a" ? linkOf(tag) : "", name == "h1" || name == "h2" || name == "h3"});
    }
    return paragraphs;
}

std::string resolved(const std::string& base, const std::string& link) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> url(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    curl_url_set(url.get(), CURLUPART_URL, base.c_str(), CURLU_GUESS_SCHEME);
    // Setting a relative link on a handle that already holds a URL resolves it: from a base path
    // of /a/b.html, c.html leads to /a/c.html. A link that curl rejects is returned unchanged.
    if (curl_url_set(url.get(), CURLUPART_URL, link.c_str(), 0) != CURLUE_OK) return link;
    curl_url_get(url.get(), CURLUPART_URL, &text, 0);
    const std::unique_ptr<char, void (*)(void*)> owned(text, curl_free);
    return text ? text : link;
}

}  // namespace

WebView::WebView(Size size) : Node(size) {
    setAnchor(Anchor::Center);
    add(make<ColorLayer>(Colors::White, size));
    // A view of 600 by 800 gets a list of 520 by 760 at (40, 20).
    m_page = add(make<ListView>(Size{size.width - 2 * kMargin, size.height - kMargin}, Axis::Vertical, 18),
                 {.at = Vec2{kMargin, kMargin / 2}});
}

void WebView::load(const std::string& url) {
    m_url = url;
    if (onLoadStarted) onLoadStarted(url);
    HttpClient::getInstance()->sendImmediate({.url = url, .maxReplyBytes = kMostPageBytes},
                                             guarded([this, url](const HttpResponse& response) {
                                                 if (url != m_url) return;
                                                 if (response.succeeded) showPage(response.body);
                                                 // The callback is copied, so it stays alive even if
                                                 // it replaces itself on the view.
                                                 if (const auto callback = response.succeeded ? onLoaded : onFailed)
                                                     callback(url);
                                             }));
}

void WebView::showPage(const std::string& html) {
    m_page->clear();
    for (const auto& [text, link, isHeading] : paragraphsOf(html)) {
        // Entities are decoded only after the tags are cut, so an escaped "<" is never taken for a
        // tag.
        const auto words = label(unescaped(text), isHeading ? 40 : 28, link.empty() ? kInk : kLinkInk);
        words->setAlignment(TextAlign::Left);
        words->setMaxLineWidth(m_page->getWidth());
        if (link.empty()) {
            m_page->append(words);
        } else {
            m_page->append(make<ImageButton>(words, nullptr, [this, target = link] { follow(target); }));
        }
    }
}

void WebView::follow(const std::string& link) {
    // The colon is part of the match: with the scheme "app", "app:close" goes to the owner but
    // "apple:x" does not.
    if (m_scheme.empty() || !link.starts_with(m_scheme + ":")) return load(resolved(m_url.value_or(""), link));
    if (onSchemeLink) onSchemeLink(link);
}

}  // namespace engine
