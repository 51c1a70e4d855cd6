#pragma once
// Chat, speech bubbles and emoticons.

class Client;

class Chat {
public:
    explicit Chat(Client& c) : c(c) {}
    Chat(const Chat&) = delete;
    Chat& operator=(const Chat&) = delete;

    Client& c;
};
