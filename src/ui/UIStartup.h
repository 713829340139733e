/// What a feature's shared controls make ready when the window system starts, and let go when it is cleared. A control
/// registers its steps in its own source file:
///
///     const UIStartup kStartup = UIStartup::Of(GoodsItemCtrl::LoadPrefab);
#pragma once

namespace Modules {

class UIStartup {
public:
    using Step = void (*)();

    static UIStartup Of(Step start, Step clear = nullptr);

    /// The steps do not depend on one another's order.
    static void StartAll();
    static void ClearAll();

private:
    UIStartup() = default;
};

}  // namespace Modules
