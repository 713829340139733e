/// Loads a window's layout ahead of its opening and starts decoding the pictures of its atlases and textures on other
/// threads, so that the opening, a little later, finds them decoded. The results are held until it is destroyed.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

class DecodingAhead;
class UITemplateAssetBundleItem;

class WindowAhead {
public:
    /// A window whose bundle is missing is left to its opening, which says so.
    explicit WindowAhead(std::string_view uiName);
    ~WindowAhead();
    WindowAhead(const WindowAhead&) = delete;
    WindowAhead& operator=(const WindowAhead&) = delete;

private:
    std::unique_ptr<UITemplateAssetBundleItem> m_window;
    std::vector<std::unique_ptr<DecodingAhead>> m_pictures;
};
