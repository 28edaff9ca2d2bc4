// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Plays a long game with no window on a fixed steering pattern and prints a digest of the fields and scores,
// so that two builds (Linux and Windows, x86 and other processors, long double and the software extended
// type) can be shown to play alike, down to the last pixel.
// Usage: play_digest [STEPS] [--trace]
//   STEPS: worm steps in all (1000000 unless given); the worm starts again whenever it dies.
//   --trace: one line per step besides: the step, the head centre and heading as their 80 bits, the score, and a digest of the pixels the strands have just laid, to find the
//            first step where two builds part.
#include "HeadlessField.h"

#include "world/Apple.h"
#include "world/Game.h"
#include "world/Playfield.h"
#include "world/Random.h"
#include "world/Settings.h"
#include "world/Worm.h"
#include "world/WormFlexible.h"

#include "platform/Canvas.h"
#include "platform/MessagePump.h"

#include <algorithm>
#include <array>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Nothing is ever pending: there is no window.
class TQuietPump : public TMessagePump {
public:
    void ProcessMessages() override {}
};

// FNV-1a, 64 bits: small, and the same on every platform.
class TDigest {
public:
    void Add(const void* Data, size_t Size)
    {
        const auto* Bytes = static_cast<const unsigned char*>(Data);
        for (size_t I = 0; I < Size; ++I) {
            FValue ^= Bytes[I];
            FValue *= 0x100000001b3u;
        }
    }
    // The low Size bytes of Value from the low end, so that the digest does not hang on the byte order.
    void Add(uint64_t Value, int Size = 8)
    {
        for (int I = 0; I < Size; ++I) {
            const auto Byte = static_cast<unsigned char>(Value >> (8 * I));
            Add(&Byte, 1);
        }
    }
    uint64_t Value() const { return FValue; }

private:
    uint64_t FValue = 0xcbf29ce484222325u;
};

uint64_t FieldDigest(const TCanvas& Canvas)
{
    TDigest Digest;
    for (int Y = 0; Y < Canvas.Height(); ++Y)
        for (int X = 0; X < Canvas.Width(); ++X)
            Digest.Add(Canvas.Pixels(X, Y), 4);
    return Digest.Value();
}

// An extended value's 80 bits as 20 hex digits: exponent and sign, then the significand.
std::string Bits(Extended Value)
{
    const TExtendedBits B = ExtendedBits(Value);
    char Text[21];
    std::snprintf(Text, sizeof Text, "%04x%016" PRIx64, B.SignExponent, B.Significand);
    return Text;
}

// The player's hands: runs of one arrow, of none, or of steering for the apple, each a few to a few dozen steps
// long, from a generator of the program's own (xorshift32), so that the game's own random numbers are left to
// the apple. Near an edge and heading for it, the player holds Right until the worm has turned away. The hands
// read integers only, the pixels the middle strand laid and the apple's centre, never the worm's geometry,
// so that they add no rounding of their own and play alike wherever the rules do.
class TSteering {
public:
    // A new worm: nothing of the old one's trail counts.
    void NewGame() { FSeen = 0; }

    TTurn Next(const TWorm& Worm)
    {
        const TWormFlexible& Middle = *Worm.Strands[Worm.Strands.size() / 2];
        FTrail[FSeen++ % FTrail.size()] = {Middle.LastX, Middle.LastY};
        if (FSeen > FTrail.size() && HeadingForEdge()) {
            FLeft = 0;
            return tnRight;
        }
        if (FLeft == 0) {
            const uint32_t Draw = Shift();
            FPlan = Draw % 4;
            FLeft = 3 + (Draw >> 8) % 40;
        }
        --FLeft;
        if (FPlan == SeekApple)
            return FSeen > FTrail.size() ? TowardApple() : tnNone;
        return TTurn(FPlan);
    }

private:
    static constexpr uint32_t SeekApple = 3;
    struct TPixel {
        int X, Y;
    };

    // Where the head is now, and how far it has come since the oldest pixel remembered.
    TPixel Now() const { return FTrail[(FSeen - 1) % FTrail.size()]; }
    TPixel Travel() const
    {
        const TPixel Then = FTrail[FSeen % FTrail.size()];
        return {Now().X - Then.X, Now().Y - Then.Y};
    }

    bool HeadingForEdge() const
    {
        constexpr int Margin = 50;
        const TPixel At = Now(), Way = Travel();
        return (Way.X > 0 && At.X > FieldWidth - Margin) || (Way.X < 0 && At.X < Margin) ||
               (Way.Y > 0 && At.Y > FieldHeight - Margin) || (Way.Y < 0 && At.Y < Margin);
    }

    // Turns towards the apple's centre: Right (clockwise on screen, y grows downwards) when it lies clockwise
    // of the way the head travels.
    TTurn TowardApple() const
    {
        const TPixel At = Now(), Way = Travel();
        const int ToX = Game->Apple->CX - At.X, ToY = Game->Apple->CY - At.Y;
        const int Cross = Way.X * ToY - Way.Y * ToX;
        return Cross > 0 ? tnRight : Cross < 0 ? tnLeft : tnNone;
    }

    uint32_t Shift()
    {
        FState ^= FState << 13;
        FState ^= FState >> 17;
        FState ^= FState << 5;
        return FState;
    }
    uint32_t FState = 2463534242u;
    uint32_t FPlan = tnNone;
    uint32_t FLeft = 0;
    // The middle strand's newest pixel at the last eight steps, oldest first from FSeen on.
    std::array<TPixel, 8> FTrail{};
    size_t FSeen = 0;
};

} // namespace

int main(int Argc, char** Argv)
{
    uint64_t Steps = 1000000;
    bool Trace = false;
    for (int I = 1; I < Argc; ++I) {
        if (std::strcmp(Argv[I], "--trace") == 0)
            Trace = true;
        else
            Steps = std::strtoull(Argv[I], nullptr, 10);
    }

    TQuietPump Pump;
    THeadlessField Field(Pump);
    TSteering Steering;
    TDigest Scores;
    TDigest Fields;
    uint64_t Games = 0;
    uint64_t TotalScore = 0;
    uint32_t BestScore = 0;
    // Every thickness in turn, one game each, so that every turning step the game has is taken; length and
    // speed stay at their defaults. The random numbers run on from game to game, as in one run of the game.
    const auto StartGame = [&] {
        SetDefaultSettings();
        Wdt = uint16_t(1 + Games % 15);
        PaintField();
        Game->Start();
        Steering.NewGame();
    };
    const auto EndGame = [&] {
        const uint32_t Score = Game->Worm->Score;
        Scores.Add(Score);
        Fields.Add(FieldDigest(Field.Canvas));
        TotalScore += Score;
        BestScore = std::max(BestScore, Score);
        ++Games;
        Game->Stop();
    };

    RandSeed = 0;
    StartGame();
    for (uint64_t Step = 0; Step < Steps; ++Step) {
        if (Game->Apple->Placed == 0)
            Game->Apple->Place();
        TWorm& Worm = *Game->Worm;
        Worm.Turn = Steering.Next(Worm);
        const TStepResult Result = Worm.Step();
        if (Trace) {
            // The pixels the strands have just laid, digested: where the fields themselves part.
            TDigest Laid;
            for (const auto& Strand : Worm.Strands) {
                Laid.Add(Strand->LastX, 2);
                Laid.Add(Strand->LastY, 2);
            }
            std::printf("%" PRIu64 " %s %s %s %" PRIu32 " %016" PRIx64 "\n", Step, Bits(Worm.X).c_str(),
                        Bits(Worm.Y).c_str(), Bits(Worm.Heading).c_str(), Worm.Score, Laid.Value());
        }
        if (Result == srAppleDone) {
            Game->Apple->Eaten();
        } else if (Result != srMoved) {
            EndGame();
            StartGame();
        }
    }

    std::printf("steps %" PRIu64 "\n", Steps);
    std::printf("games %" PRIu64 "\n", Games);
    std::printf("score total %" PRIu64 " best %" PRIu32 " now %" PRIu32 "\n", TotalScore, BestScore, Game->Worm->Score);
    std::printf("scores digest %016" PRIx64 "\n", Scores.Value());
    std::printf("ended fields digest %016" PRIx64 "\n", Fields.Value());
    std::printf("field now digest %016" PRIx64 "\n", FieldDigest(Field.Canvas));
    std::printf("random seed now %" PRIu32 "\n", RandSeed);
    return 0;
}
