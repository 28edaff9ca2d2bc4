// The point where pending window-system messages are handled, nested inside the game's own loops.
#pragma once

class TMessagePump {
public:
    virtual ~TMessagePump() = default;
    virtual void ProcessMessages() = 0;
};
