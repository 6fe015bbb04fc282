#pragma once

#include "Engine/Widgets/ScrollView.h"

namespace engine {

// Stands in for a browser: it fetches a page and shows its text and links on white. Anchored in its middle.
class WebView : public Node {
public:
    explicit WebView(Size size);

    void load(const std::string& url);
    // The page that is on its way is dropped, and no callback hears of it.
    void stopLoading() { m_url.reset(); }
    // A link of this scheme is not followed but handed to onSchemeLink.
    void setScheme(std::string scheme) { m_scheme = std::move(scheme); }

    std::function<void(const std::string& url)> onSchemeLink;
    std::function<void(const std::string& url)> onLoadStarted;
    std::function<void(const std::string& url)> onLoaded;
    std::function<void(const std::string& url)> onFailed;

private:
    void showPage(const std::string& html);
    void follow(const std::string& link);

    RefPtr<ListView> m_page;
    std::optional<std::string> m_url;
    std::string m_scheme;
};

}  // namespace engine
