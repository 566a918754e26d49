/*
 * Shows a wagon's load by scaling a pile mesh in height and playing a fill effect. Real loading
 * goes through AddItem, which counts items, while BeginFill only animates the pile and leaves the
 * count alone.
 */
#include "game/trains/goods/ResourceWagon.h"

#include "engine/content/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"

namespace Tovak {

REGISTER_CLASS(ResourceWagon);

namespace {

constexpr float k_FillSeconds = 0.8f;

} // namespace

void ResourceWagon::Describe(Fields& fields) {
    TrainWagon::Describe(fields);
    fields("m_WagonCapacity", m_WagonCapacity);
    fields.Required("m_ResourcePile", m_ResourcePile);
    fields.Required("m_WagonMaterials", m_WagonMaterials);
    fields.Required("m_FillFX", m_FillFX);
    // The capacity is a divisor in AddItem, and with 0 an empty wagon would count as full.
    fields.Check(m_WagonCapacity > 0, "m_WagonCapacity", "at least 1");
}

void ResourceWagon::Init(Item::Type itemType) {
    m_ResourcePile->SetMaterial(m_WagonMaterials.At(itemType));
    ClearFill();
}

void ResourceWagon::AddItem() {
    // With a capacity of 4 the third item gives 3 / 4 = 0.75 of the height. Items beyond the
    // capacity still count, but the height stops at 1.
    SetPileHeight(std::min(static_cast<float>(++m_CurrentCapacity) / static_cast<float>(m_WagonCapacity), 1.0f));
    ShowFilling();
}

void ResourceWagon::ClearFill() {
    m_CurrentCapacity = 0;
    m_ResourcePile->Object().SetActive(false);
    m_FillFX->Stop();
}

void ResourceWagon::BeginFill(float from, float to, float delay, Action onCompleted) {
    SetPileHeight(from);
    // The pile is shown by OnStart, so after ClearFill it stays hidden until the delay is over.
    Tween::ScaleY(m_ResourcePile->Object(), to, k_FillSeconds)
        .Delay(delay)
        .OnStart({this, &ResourceWagon::ShowFilling})
        .OnComplete(std::move(onCompleted));
}

void ResourceWagon::SetPileHeight(float share) {
    GameObject& pile = m_ResourcePile->Object();
    pile.SetLocalScale({pile.LocalScale().x, share, pile.LocalScale().z});
}

void ResourceWagon::ShowFilling() {
    m_ResourcePile->Object().SetActive(true);
    m_FillFX->Play();
}

} // namespace Tovak
