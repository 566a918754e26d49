/*
 * Reveals a label's characters by raising its visible count with unscaled time. ShowText starts
 * the count, Update advances it and reports the end, and Skip shows everything but leaves that
 * report to a later Update.
 */
#include "engine/ui/Typewriter.h"

#include "engine/content/Fields.h"
#include "engine/ui/Label.h"

namespace Engine {

REGISTER_CLASS(Typewriter);

void Typewriter::Describe(Fields& fields) {
    fields("charactersPerSecond", m_CharactersPerSecond);
    fields("onStarted", m_StartedCalls);
    fields("onShown", m_ShownCalls);
    fields.Check(m_CharactersPerSecond > 0, "charactersPerSecond", "a number above 0");
}

void Typewriter::ShowText(std::string_view text) {
    const Ref<Label> label = GetComponent<Label>();
    label->SetText(text);
    label->SetVisibleCharacters(0);
    m_Typed = 0;
    m_SkipFrame = -1;
    m_IsTyping = true;
    OnStarted();
    m_StartedCalls();
}

void Typewriter::Skip() {
    if (!m_IsTyping)
        return;
    m_Typed = Label::k_AllCharacters;
    m_SkipFrame = Time::Frame();
    GetComponent<Label>()->SetVisibleCharacters(Label::k_AllCharacters);
}

void Typewriter::Update() {
    if (!m_IsTyping || m_SkipFrame == Time::Frame())
        return;
    const Ref<Label> label = GetComponent<Label>();
    m_Typed += Time::UnscaledDelta() * m_CharactersPerSecond * m_Speed;
    // m_IsTyping is settled before the end is reported, so a handler may call ShowText and its new
    // text goes on typing.
    m_IsTyping = m_Typed < label->CharacterCount();
    label->SetVisibleCharacters(m_IsTyping ? ToInt(m_Typed) : Label::k_AllCharacters);
    if (m_IsTyping)
        return;
    OnShown();
    m_ShownCalls();
}

} // namespace Engine
