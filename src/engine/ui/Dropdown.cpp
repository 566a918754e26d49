/*
 * Keeps the chosen index and the caption in step, and builds the list anew at each opening, with
 * one item cloned from the template per option. Open starts with Close, so items of an earlier
 * opening are gone before new ones are made. A choice goes through SetValue, which tells listeners
 * only when the index changed.
 */
#include "engine/ui/Dropdown.h"

#include "engine/content/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"

namespace Engine {

REGISTER_CLASS(Dropdown);

void Dropdown::Describe(Fields& fields) {
    Button::Describe(fields);
    fields("options", m_Options);
    fields("value", m_Value);
    fields.Required("caption", m_Caption);
    fields.Required("list", m_List);
    fields.Required("item", m_ItemTemplate);
    fields.Method("Close", [this] { Close(); });
}

void Dropdown::Click() {
    Open();
    Button::Click();
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    Close();
    m_Options = std::move(options);
    SetValueWithoutNotify(m_Value);
}

void Dropdown::SetValue(int index) {
    const int before = m_Value;
    SetValueWithoutNotify(index);
    if (m_Value != before)
        OnValueChanged(m_Value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    // The outer max must come last: without options the upper bound is -1, and it brings the index
    // back to 0. With three options, 7 becomes 2.
    m_Value = std::max(0, std::min(index, static_cast<int>(m_Options.size()) - 1));
    m_Caption->SetText(m_Options.empty() ? "" : m_Options[static_cast<std::size_t>(m_Value)]);
}

void Dropdown::Open() {
    Close();
    for (int index = 0; index < static_cast<int>(m_Options.size()); ++index)
        AddItem(index);
    m_List->Object().SetActive(true);
    KeepListOnScreen();
}

void Dropdown::Close() {
    m_List->Object().SetActive(false);
    // The items are moved out first, so m_Items is already empty while they are destroyed.
    for (const Ref<Toggle>& item : std::exchange(m_Items, {}))
        item->Object().DestroyNow();
}

void Dropdown::AddItem(int index) {
    const Ref<Toggle> item = m_Items.emplace_back(Instantiate(m_ItemTemplate, m_ItemTemplate->Object().Parent()));
    item->Object().GetComponentInChildren<Label>()->SetText(m_Options[static_cast<std::size_t>(index)]);
    item->SetIsOnWithoutNotify(index == m_Value);
    item->Object().SetActive(true);
    item->OnClick.Connect(this, [this, index] {
        Close();
        SetValue(index);
    });
}

// The list hangs below the button, and is lifted where it would leave the screen.
void Dropdown::KeepListOnScreen() const {
    // The place is reset first so that an earlier lift is not counted again, and the layout is
    // rebuilt so that the measured rectangle fits the new items.
    m_List->SetAnchoredPosition({});
    m_List->RebuildLayoutNow();
    const float lift = std::max(0.0f, Screen::Get().SafeArea().Min.y - m_List->ScreenRect().Min.y);
    m_List->Object().SetPosition(m_List->Object().Position() + Axis::Up * lift);
}

} // namespace Engine
