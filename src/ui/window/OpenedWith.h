/// The base of a window that is opened with data. It names the record once, and the compiler checks it from the
/// opener to the handler:
///
///     class UI_HelpWnd final : public OpenedWith<HelpType> {
///         REFLECTED(UI_HelpWnd, OpenedWith<HelpType>)
///         static void CreateWnd(HelpType type);        // UIManager::Show<UI_HelpWnd>(type)
///         void OnShow(const HelpType* type) override;  // null when opened without one
///
/// `OnShow` is the last step of the base's `OnShowWnd`, which such a window does not override. An opening by flag hands
/// untyped data (the function table, scripts): when it is not the record, nor one of its kinds for a record that is a
/// `std::variant`, one error is logged and the window shows as if opened without data.
#pragma once

#include <optional>
#include <typeinfo>
#include <variant>

#include "ui/window/UIPanelBase.h"

namespace Modules::UI {
namespace Detail {

void ReportOtherData(UIFlag window, const std::type_info& wanted, const std::type_info& given);

template <class Record>
struct KindsOf {
    static std::optional<Record> In(const std::any&) { return std::nullopt; }
};

template <class... Kinds>
struct KindsOf<std::variant<Kinds...>> {
    static std::optional<std::variant<Kinds...>> In(const std::any& data) {
        std::optional<std::variant<Kinds...>> found;
        (void)((Take<Kinds>(data, found)) || ...);
        return found;
    }

    template <class Kind>
    static bool Take(const std::any& data, std::optional<std::variant<Kinds...>>& found) {
        const Kind* kind = std::any_cast<Kind>(&data);
        if (kind) found.emplace(std::in_place_type<Kind>, *kind);
        return kind != nullptr;
    }
};

}  // namespace Detail

/// The record in untyped data: the record itself or, for a `std::variant`, one of its kinds. Nothing for other data.
template <class Record>
std::optional<Record> RecordIn(const std::any& data) {
    if (const Record* record = std::any_cast<Record>(&data)) return *record;
    return Detail::KindsOf<Record>::In(data);
}

/// What every window opened with data is, whatever its record: the gallery asks a window opened without one how it
/// looks with one.
struct TakesOpening {};

template <class Record, class Base = UIPanelBase>
class OpenedWith : public Base, public TakesOpening {
public:
    using Opening = Record;

    void OnShowWnd(const UIWndData& data) final { Base::OnShowWnd(data); }
    /// Fills the window from its opening's record, or from none.
    virtual void OnShow(const Record* opening) = 0;

private:
    void ShowOpening(const std::any& data) final;
};

template <class Record, class Base>
void OpenedWith<Record, Base>::ShowOpening(const std::any& data) {
    if (!data.has_value()) return OnShow(nullptr);
    if (const Record* record = std::any_cast<Record>(&data)) return OnShow(record);
    if (const std::optional<Record> kind = Detail::KindsOf<Record>::In(data)) return OnShow(&*kind);
    Detail::ReportOtherData(this->UIID(), typeid(Record), data.type());
    OnShow(nullptr);
}

}  // namespace Modules::UI
