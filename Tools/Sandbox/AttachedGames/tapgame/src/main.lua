-- Tap the coin: each tap asks the server for a throw, the answer shows the new balance, and "离开" takes it home.

local pad = require "tapgame.coinpad"

local GAME_ID = 1
local MSG_THROW = 1 -- to the server: field 1 the number of taps, field 2 the player's mark
local MSG_RESULT = 2 -- from the server: field 1 the balance, field 2 a line to show

local balance = nil
local taps = 0
local view = pad.build(getAttachedGameContainer())

view.setStatus("点一下金币")

view.onCoin(function()
    taps = taps + 1
    sendTcpMessage(MSG_THROW, pb.varint(1, taps) .. pb.bytes(2, "tap\0game"), GAME_ID)
    view.setStatus("金币飞起来了……")
end)

view.onLeave(function()
    if balance then
        leaveAttachedGame(balance, true)
    else
        leaveAttachedGame(0, false)
    end
end)

function ReceiveTcpMsg(msgId, body)
    if msgId ~= MSG_RESULT then return end
    local fields = pb.decode(body)
    if not fields then
        view.setStatus("看不懂服务器的回答")
        return
    end
    balance = fields[1] or balance
    view.setStatus(fields[2] or "")
    view.setBalance(balance)
end

function ReceiveMoneyChange(money)
    if not balance then view.setBalance(money) end
end

function ReceiveDestroyGame()
    print("tapgame: closed by the client")
end

engine.addEventListener("APP_ENTER_BACKGROUND_EVENT", function() view.setStatus("暂停") end)
engine.addEventListener("APP_ENTER_FOREGROUND_EVENT", function() view.setStatus("欢迎回来") end)
