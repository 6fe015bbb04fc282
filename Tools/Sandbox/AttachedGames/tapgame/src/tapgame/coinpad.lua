-- The board of the game: a panel with the coin, a status line, the balance and a button to leave.

local M = {}

local function textButton(text, onTap)
    local button = engine.button(onTap, 180, 64)
    button:add(engine.sprite("tapgame/button.png")):setPosition(90, 32)
    button:add(engine.label(text, 28)):setPosition(90, 32)
    return button
end

function M.build(container)
    local width, height = container:getSize()
    local root = container:add(engine.node(width, height))

    local panel = root:add(engine.sprite("tapgame/panel.png"))
    panel:setPosition(width / 2, height / 2)

    root:add(engine.label("点金币", 36, 255, 230, 120)):setPosition(width / 2, height / 2 + 115)

    local coin = root:add(engine.button(nil, 128, 128))
    coin:setAnchor(0.5, 0.5)
    coin:setPosition(width / 2, height / 2 + 30)
    coin:add(engine.sprite("tapgame/coin.png")):setPosition(64, 64)

    local status = root:add(engine.label("", 24))
    status:setPosition(width / 2, height / 2 - 45)
    local money = root:add(engine.label("", 22, 255, 230, 120))
    money:setPosition(width / 2 - 110, height / 2 - 105)

    local leaveCallback = nil
    local leave = root:add(textButton("离开", function() if leaveCallback then leaveCallback() end end))
    leave:setAnchor(0.5, 0.5)
    leave:setPosition(width / 2 + 120, height / 2 - 105)

    local view = {}
    function view.onCoin(callback)
        coin:setCallback(function()
            coin:setScale(0.9)
            coin:after(0.15, function() coin:setScale(1) end)
            callback()
        end)
    end
    function view.onLeave(callback) leaveCallback = callback end
    function view.setStatus(text) status:setText(text) end
    function view.setBalance(value) money:setText(value and ("余额 " .. string.format("%d", value)) or "") end
    return view
end

return M
