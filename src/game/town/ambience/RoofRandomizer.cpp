/*
 * Walks the whole tree below its object and shows one roof, drawn by weight, on the houses it
 * finds there. A single generator, seeded anew for each run, passes through the recursion, so the
 * order of the children decides which draw a house gets. Warnings gather in one string along the
 * way and are logged together at the end.
 */
#include "game/town/ambience/RoofRandomizer.h"

#include "engine/content/Fields.h"
#include "engine/data/Random.h"

#include <numeric>

namespace Tovak {

REGISTER_CLASS(RoofRandomizer);

namespace {

// SelectRandomRoof pairs each name with the percentage at the same index, so this order must match
// the one in Describe.
constexpr std::array<std::string_view, 4> k_Roofs{"Dome", "FlatRoof", "GableRoof", "SecondStorey"};
constexpr std::string_view k_NoRoof = "NONE";

} // namespace

void RoofRandomizer::Describe(Fields& fields) {
    fields("domePercentage", m_Percentages[0]);
    fields("flatRoofPercentage", m_Percentages[1]);
    fields("gableRoofPercentage", m_Percentages[2]);
    fields("secondStoreyPercentage", m_Percentages[3]);
    fields("randomSeed", m_RandomSeed);
}

void RoofRandomizer::OnLoaded() {
    // A negative weight would raise the draw in SelectRandomRoof instead of using it up.
    for (float& percentage : m_Percentages)
        percentage = std::clamp(percentage, 0.0f, 100.0f);
}

float RoofRandomizer::GetTotalPercentage() const {
    return std::accumulate(m_Percentages.begin(), m_Percentages.end(), 0.0f);
}

void RoofRandomizer::RandomizeAllRoofs() {
    RandomGenerator random(static_cast<std::uint64_t>(m_RandomSeed));
    std::string warnings;
    m_LastProcessedCount = 0;
    RandomizeBelow(Object(), random, warnings);
    if (warnings.empty())
        Log::Info("Roof Randomizer: Successfully randomized {0} houses with seed {1}", m_LastProcessedCount,
                  m_RandomSeed);
    else
        Log::Warning("Roof Randomizer: Processed {0} houses with warnings:\n{1}", m_LastProcessedCount, warnings);
}

std::string_view RoofRandomizer::SelectRandomRoof(RandomGenerator& random) const {
    if (GetTotalPercentage() <= 0)
        return k_NoRoof;
    float draw = random.Range(0.0f, GetTotalPercentage());
    // Each weight takes its share off the draw, and the roof that brings it below zero wins. With
    // four weights of 25, a draw of 60 goes to 35, 10 and then -15, which picks GableRoof. The
    // weights need not add up to 100.
    for (std::size_t index = 0; index < k_Roofs.size(); ++index) {
        draw -= m_Percentages[index];
        if (draw < 0)
            return k_Roofs[index];
    }
    // Reached when the draw equals the total or rounding leaves a small rest.
    return k_Roofs.back();
}

void RoofRandomizer::RandomizeBelow(const GameObject& parent, RandomGenerator& random, std::string& warnings) {
    for (const Ref<GameObject>& child : parent.Children()) {
        RandomizeHouse(*child, random, warnings);
        RandomizeBelow(*child, random, warnings);
    }
}

void RoofRandomizer::RandomizeHouse(const GameObject& house, RandomGenerator& random, std::string& warnings) {
    std::vector<Ref<GameObject>> roofs;
    for (const std::string_view name : k_Roofs)
        if (const Ref<GameObject> roof = house.Find(name))
            roofs.push_back(roof);
    const auto shown = std::ranges::count_if(roofs, &GameObject::IsActive);
    // Leaving here takes no number from the generator, so a skipped house does not shift the draws
    // of later ones.
    if (roofs.empty() || shown == 2 || shown == 3)
        return;

    const std::string_view choice = SelectRandomRoof(random);
    if (choice == k_NoRoof) {
        if (!warnings.empty())
            warnings += "\n";
        warnings += "All percentages are 0% for " + house.Name() + ". Skipping.";
        return;
    }
    for (const Ref<GameObject>& roof : roofs)
        roof->SetActive(roof->Name() == choice);
    ++m_LastProcessedCount;
}

} // namespace Tovak
