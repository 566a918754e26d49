/*
 * Names the entries through which the scene and the tutorial scripts meet: one side stores an
 * object in the registry under a key, the other asks for it by the same key. Both should use the
 * constant, since a mistyped string still compiles and shows up only at run time, as a warning and
 * an empty reference.
 */
#pragma once

#include <string_view>

// The keys of the scene registry.
namespace Tovak::TovakConstants {

constexpr std::string_view SceneRegistry_ProfitBtn = "ProfitBtn";
constexpr std::string_view SceneRegistry_SpeedBoostBtn = "SpeedBoostBtn";
constexpr std::string_view SceneRegistry_StackedRVClaimBtn = "StackedRVClaimBtn";
constexpr std::string_view SceneRegistry_MissionIngressBtn = "MissionIngressBtn";
constexpr std::string_view SceneRegistry_GachaIngressBtn = "GachaIngressBtn";
constexpr std::string_view SceneRegistry_AutomateStockingIngressBtn = "AutomateStockingIngressBtn";
constexpr std::string_view SceneRegistry_AutomateStockingIngressTransform = "AutomateStockingIngressTransform";
constexpr std::string_view SceneRegistry_MissionClaimBtn = "MissionClaimBtn";
constexpr std::string_view SceneRegistry_GachaFirstCardBtn = "GachaFirstCardBtn";
constexpr std::string_view SceneRegistry_GachaPopupUpgradeBtn = "GachaPopupUpgradeBtn";
// The goods zone tutorial has the hand hold this one down instead of tapping it.
constexpr std::string_view SceneRegistry_SingularPanelActionBtn = "SingularPanelActionBtn";
constexpr std::string_view SceneRegistry_SingularPanelUpgradeBtn = "SingularPanelUpgradeBtn";
// A place in the town and not a button, so its script points with the 3D hand, as for
// Zone1WorldLocationTM.
constexpr std::string_view SceneRegistry_WheatZonePointerTM = "WheatZonePointerTM";
constexpr std::string_view SceneRegistry_SagaMapIngressBtn = "SagaMapIngressBtn";
constexpr std::string_view SceneRegistry_SagaMapPassiveIncomeBtn = "SagaMapPassiveIncomeBtn";
constexpr std::string_view SceneRegistry_SagaMapTravelBtn = "SagaMapTravelBtn";
constexpr std::string_view SceneRegistry_Zone1WorldLocationTM = "Zone1WorldLocationTM";
constexpr std::string_view SceneRegistry_AutomationRadioBtn = "AutomationRadioBtn";
constexpr std::string_view SceneRegistry_VaultIngressBtn = "VaultIngressBtn";
constexpr std::string_view SceneRegistry_VaultDrawOneBtn = "VaultDrawOneBtn";
constexpr std::string_view SceneRegistry_VaultFirstCardBtn = "VaultFirstCardBtn";

} // namespace Tovak::TovakConstants
