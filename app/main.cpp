/*
 * Hands the command line to GameSession::Main and returns its result.
 */
#include "game/launch/GameSession.h"

int main(int argc, char** argv) {
    return game::GameSession::Main(argc, argv);
}
