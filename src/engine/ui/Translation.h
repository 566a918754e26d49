#pragma once

#include "engine/core/World.h"

#include <string>

namespace Engine {

class ITranslator {
public:
    virtual ~ITranslator() = default;

    virtual std::string GetText(std::string_view key) const = 0;
};

// Where labels look their keys up. Without a translator they show the keys themselves.
class Translation : public System {
public:
    static Translation& Get() { return GetSystem<Translation>(); }

    // Every label that shows a key reads it anew, so this is also the way to announce another language.
    void Use(Ref<ITranslator> translator);

    std::string TextOf(std::string_view key) const;

private:
    Ref<ITranslator> m_Translator;
};

} // namespace Engine
