/*
 * Runs the tests with a log listener in place, so that an error message which no ExpectedError
 * claims fails the running test.
 */
#include "platform/Log.h"
#include "support/TestWorld.h"

int main(int argc, char** argv) {
    namespace Log = Platform::Log;
    ::testing::InitGoogleMock(&argc, argv);
    Log::SetConsoleLevel(Log::Level::Error);
    const Log::Listener failOnErrors([](Log::Level level, std::string_view message) {
        if (level == Log::Level::Error && !Testing::ExpectedError::Claim(message))
            ADD_FAILURE() << "unexpected error: " << message;
    });
    return RUN_ALL_TESTS();
}
