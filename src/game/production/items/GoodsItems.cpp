/*
 * Registers the item classes and gives the growing ones their behaviour. Growth scales the model
 * holder and not the item itself. Loose crops and trees prepare themselves first and then hand
 * over to the shared Grow. A tree is then shaken by StartCutting and stripped by OnChopped, until
 * its next Grow restores it.
 */
#include "game/production/items/GoodsItems.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"

namespace Tovak {

REGISTER_CLASS(Passenger);
REGISTER_CLASS(Fish);
REGISTER_CLASS(Shrimp);
REGISTER_CLASS(WheatCollectable);
REGISTER_CLASS(WatermelonCollectable);
REGISTER_CLASS(CottonCollectable);
REGISTER_CLASS(OatsCollectable);
REGISTER_CLASS(CarScrapCollectible);
REGISTER_CLASS(OilCollectible);
REGISTER_CLASS(WoodCollectible);
REGISTER_CLASS(ComputerCollectable);
REGISTER_CLASS(CellphoneCollectible);
REGISTER_CLASS(WeedCollectable);
REGISTER_CLASS(StrawberryCollectable);
REGISTER_CLASS(TreeWoodLog);
REGISTER_CLASS(Wheat);
REGISTER_CLASS(Orange);
REGISTER_CLASS(Oats);
REGISTER_CLASS(Strawberry);
REGISTER_CLASS(WeedPlant);
REGISTER_CLASS(Cotton);
REGISTER_CLASS(Watermelon);
REGISTER_CLASS(CarScrapProduced);
REGISTER_CLASS(OilProduced);
REGISTER_CLASS(WoodProduced);
REGISTER_CLASS(ComputerProduced);
REGISTER_CLASS(CellphoneProduced);
REGISTER_CLASS(TreeWoodLogProduced);

namespace {

constexpr std::string_view k_ShakeFlag = "Shake";

} // namespace

void GrownItem::Describe(Fields& fields) {
    fields("Collider", Collider);
    fields("DisplayHolderTM", DisplayHolderTM);
}

void GrownItem::Grow(Vec3 fullScale, float seconds) {
    if (Collider)
        Collider->SetEnabled(true);
    // The tween starts from the present scale, so the model is set to nothing first.
    DisplayHolderTM->SetLocalScale(Vec3(0));
    Tween::Scale(DisplayHolderTM, fullScale, seconds).Ease(Ease::Linear);
}

void GrownItem::FinishGrowing(Vec3 fullScale) {
    // Killed before the scale is set, or a tween still running would overwrite it.
    Tween::Kill(DisplayHolderTM);
    DisplayHolderTM->SetLocalScale(fullScale);
}

void LooseItem::Describe(Fields& fields) {
    fields("Collider", Collider);
    fields("RB", RB);
}

void LooseCrop::Describe(Fields& fields) {
    GrownItem::Describe(fields);
    fields("RB", RB);
}

void LooseCrop::Grow(Vec3 fullScale, float seconds) {
    // A kinematic body is not moved by gravity or collisions, so the crop stays in its place while
    // it grows. Crops without a body just grow.
    if (RB)
        RB->SetKinematic(true);
    GrownItem::Grow(fullScale, seconds);
}

void TreeWoodLogProduced::Describe(Fields& fields) {
    GrownItem::Describe(fields);
    fields("WoodCuttingMachineLocation", WoodCuttingMachineLocation);
    // Required, unlike the optional collider, because cutting uses the animator without a check.
    fields.Required("m_Animator", m_Animator);
    fields("m_DisplayToTurnOffPostCutting", m_DisplayToTurnOffPostCutting);
    fields.Required("m_ChoppedVFX", m_ChoppedVFX);
}

void TreeWoodLogProduced::Grow(Vec3 fullScale, float seconds) {
    // Brings back what OnChopped hid, or a tree that was cut before would grow again as a bare
    // stump.
    Setup();
    GrownItem::Grow(fullScale, seconds);
}

void TreeWoodLogProduced::Setup() {
    ShowCrown(true);
}

void TreeWoodLogProduced::StartCutting() {
    m_Animator->SetBool(k_ShakeFlag, true);
}

void TreeWoodLogProduced::OnChopped() {
    m_ChoppedVFX->Play();
    ShowCrown(false);
    m_Animator->SetBool(k_ShakeFlag, false);
}

void TreeWoodLogProduced::ShowCrown(bool isShown) {
    for (const Ref<GameObject>& display : m_DisplayToTurnOffPostCutting)
        display->SetActive(isShown);
}

} // namespace Tovak
