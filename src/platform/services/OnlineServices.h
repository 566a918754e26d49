#pragma once

namespace Platform {

class Accounts;
class AdService;
class AppEvents;
class Attribution;
class CloudAnalytics;
class CloudBackend;
class CloudDocuments;
class CrashReporter;
class GameplayAnalytics;
class GamesSignIn;
class StoreReview;
class StoreService;

// Every outside service, by its interface. All are for the main thread only.
struct OnlineServices {
    AdService& Ads;
    StoreService& Store;
    StoreReview& Review;
    GamesSignIn& SignIn;
    Platform::Accounts& Accounts;
    CloudBackend& Cloud;
    CloudDocuments& Documents;
    CloudAnalytics& Analytics;
    GameplayAnalytics& Gameplay;
    Platform::Attribution& Attribution;
    Platform::AppEvents& AppEvents;
    CrashReporter& Crashes;
};

} // namespace Platform
