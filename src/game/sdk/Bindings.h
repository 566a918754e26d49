#pragma once

#include "game/Game.h"

namespace Tovak {

// The names that code, content and save files share. Their values never change.
namespace Bindings {

NAMED_ENUM(Currency, Coin, Jewel, SkipIt, PiggyJewel, Star, Wheat, Fish, SimulationCoin, Coal, Charcoal, Briquette,
           Steel, Oil, Tar, Iron, CastIron, Nails, Watermelon, Cotton, Orange, Oats, Strawberry, Potion, CarScrap, Wood,
           Weed, Computer, Shrimp, Cellphone, Tree);

NAMED_ENUM(Particles, DummyParticle, CoinBurst, ZoneUpgraded, CoinBurstUI, UnlockBig, Upgrade, UnlockSmall, Sleeping,
           BronzeCoinBurst, CoinBurstx2, BronzeCoinBurstx2, ZoneProfitUpgrade);

NAMED_ENUM(Sounds, DummySound, ButtonPress, ButtonClose, ButtonPress2);

NAMED_ENUM(Cameras, Default, BusinessCam, ZoneCam, BridgeFocusCam, BridgePlacementCam, ZoneBuildCam,
           TrainStationZoomCam, GoodsZoneCam, ResourceCollectCamera1, ResourceCollectCamera2, BuildCam, ActionCam,
           SubstationCamera, ResourceCamera, ZoneUpgradeCam, ResourceAreaFPSCam, TrainFollowCamera);

NAMED_ENUM(Layers, Default, TransparentFX, Ignore_Raycast, Water, UI, NavMesh, TrainBody, UI_Camera, Junction,
           PiggyWorldLayer, ResourceLoadingArea, NavMeshSurface, TrainTail, ResourceCollectionZone, ResourceCollector,
           Resource, TrainEye, TownSubStation, Touchable);

NAMED_ENUM(Tags, Untagged, Respawn, Finish, EditorOnly, MainCamera, Player, GameController, GUI, Enemy, CarBody, Head,
           Harvestable, Resource, JunctionUser, WorldUI);

NAMED_ENUM(TimeConfig, DefaultSlowMo);

// The events of the older bus.
NAMED_ENUM(Events, OnGameStart, OnGameEnd, OnLevelLoaded, OnGameReadyForCustomer, OnUpgrade, OnTransaction,
           OnBridgePlacementSelected, OnZoneEnter, OnZoneExit, OnCustomerServed, OnLimitedEditionTrainStateChange);

// The engine's number for a layer, from config/project.yaml.
int LayerNumber(Layers layer);

} // namespace Bindings

// Whether a point already is a screen position, or a world position to be seen through the main camera.
NAMED_ENUM(UISpace, Screen, World);

// Which way a stock's amount went.
NAMED_ENUM(Change, Added, Removed);

} // namespace Tovak
