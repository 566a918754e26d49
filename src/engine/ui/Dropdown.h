#pragma once

#include "engine/ui/Button.h"

namespace Engine {

class Label;
class Toggle;

// A button that shows the chosen one of several texts, and opens a list of them all when clicked.
class Dropdown final : public Button {
public:
    Signal<int> OnValueChanged;

    void Describe(Fields& fields) override;
    void Click() override;

    const std::vector<std::string>& Options() const { return m_Options; }
    void SetOptions(std::vector<std::string> options);

    // The index of the chosen option. It stays within the list.
    int GetValue() const { return m_Value; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    void Open();
    void Close();

protected:
    void Awake() override { SetValueWithoutNotify(m_Value); }

private:
    void AddItem(int index);
    void KeepListOnScreen() const;

    std::vector<std::string> m_Options;
    int m_Value = 0;
    Ref<Label> m_Caption;
    Ref<RectTransform> m_List;
    Ref<Toggle> m_ItemTemplate;

    std::vector<Ref<Toggle>> m_Items;
};

} // namespace Engine
