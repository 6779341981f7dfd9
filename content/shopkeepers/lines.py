"""What shopkeepers say, and what tenants say of them: (Chinese, English), by moment.

"{leadername}" becomes the speaker's own name; tenants' lines never hold it."""

LINES = {
    # Nobody is waiting: served at once.
    "Paidui0Comment": [
        ("不用排队，马上为您服务！", "No queue today, right this way!"),
        ("您来得正好，我这儿刚空下来。", "Perfect timing, I've just come free."),
        ("{leadername}在此，随时恭候！", "{leadername} at your service!"),
        ("今天人少，慢慢挑。", "Quiet day, take your time."),
        ("欢迎光临，想要点什么？", "Welcome! What can I get you?"),
        ("第一位客人，给您挑最好的。", "First in line gets the very best."),
        ("清闲的时候最适合聊两句。", "A quiet spell is good for a chat."),
        ("来啦？老位置给您留着呢。", "Back again? Your usual's ready."),
        ("{leadername}今天状态极佳！", "{leadername} is in top form today!"),
        ("一个人也要认真招待。", "One guest deserves full attention."),
        ("店里安静，服务更周到。", "A quiet shop, a careful service."),
        ("您先请，不着急。", "After you, no rush at all."),
    ],
    # The queue is half full.
    "Paidu50Comment": [
        ("人渐渐多了，大家稍等片刻！", "It's filling up, just a moment, everyone!"),
        ("后面的朋友别急，马上就到。", "Folks at the back, nearly there."),
        ("{leadername}加快速度啦！", "{leadername} is speeding up!"),
        ("排好队，人人有份。", "Keep in line, there's plenty for all."),
        ("生意好起来了，真开心。", "Business is picking up, lovely."),
        ("谢谢大家耐心等待。", "Thanks for waiting so patiently."),
        ("一个一个来，保证不漏。", "One at a time, nobody missed."),
        ("今天的客人真不少！", "What a crowd today!"),
        ("稍等，热乎的马上好。", "Hold on, fresh ones coming up."),
        ("队伍不长，很快轮到您。", "Short queue, your turn soon."),
        ("我再快一点！", "I'll go a little faster!"),
        ("请往里走一走，别堵门口。", "Step inside, don't block the door."),
    ],
    # The queue is nearly full.
    "Paidu95Comment": [
        ("哇，排到门外了！", "Wow, the queue's out the door!"),
        ("忙不过来啦，大家多担待！", "Run off my feet, bear with me!"),
        ("{leadername}全力以赴中！", "{leadername} is giving it everything!"),
        ("再多一双手就好了！", "I could use another pair of hands!"),
        ("别走别走，马上就好！", "Don't go, nearly done!"),
        ("今天简直是节日！", "It's like a festival today!"),
        ("满员啦，请稍后再来也行。", "Full up, do come back later."),
        ("爆满！这条街最火的店！", "Packed! Hottest shop on the street!"),
        ("手都快忙出火星了。", "My hands are throwing sparks."),
        ("大家辛苦了，一定不让您白等。", "Thanks all, your wait won't be wasted."),
        ("我深呼吸一下……继续！", "Deep breath... and on we go!"),
        ("排队的朋友，有凳子可以坐。", "Stools by the wall for those waiting."),
    ],
    # After a paid service.
    "JiesuanComment": [
        ("谢谢惠顾，欢迎再来！", "Thank you, come again!"),
        ("找您的零钱，拿好。", "Here's your change."),
        ("{leadername}祝您今天愉快！", "{leadername} wishes you a lovely day!"),
        ("下次给您打个折。", "A little discount next time."),
        ("吃好喝好，常来坐坐。", "Enjoy, and drop by often."),
        ("满意的话帮我们宣传一下！", "If you liked it, tell your friends!"),
        ("慢走，路上小心。", "Mind how you go."),
        ("您是今天最好的客人。", "You're my favourite guest today."),
        ("收好小票，有问题找我。", "Keep the receipt; any trouble, find me."),
        ("又一位满意的客人！", "Another happy guest!"),
        ("明天还有新花样。", "Something new tomorrow, too."),
        ("谢谢，您的笑容就是小费。", "Thanks, your smile's the tip."),
    ],
    # On being put to work at a shop.
    "ZhuangbeiComment": [
        ("{leadername}报到！这家店交给我了。", "{leadername} reporting! Leave this shop to me."),
        ("新店新气象，开工！", "New shop, fresh start, let's go!"),
        ("老板放心，我一定做好。", "Don't worry, boss, I'll do it well."),
        ("这里的街坊真热情。", "What friendly neighbours here."),
        ("让我先熟悉一下柜台。", "Let me get to know the counter."),
        ("好地方！生意一定红火。", "Great spot! Business will boom."),
        ("{leadername}上任，服务升级！", "{leadername} is here: service upgraded!"),
        ("今天起，这里就是我的舞台。", "From today, this is my stage."),
        ("谢谢老板的信任！", "Thanks for trusting me, boss!"),
        ("东西都摆好了，随时开门。", "All set out, ready to open."),
        ("我会让每位客人满意而归。", "Every guest will leave happy."),
        ("换了新地方，干劲十足！", "New place, full of beans!"),
    ],
    # At opening time.
    "ShangbanComment": [
        ("开门营业啦！", "We're open!"),
        ("早上好，今天也要加油！", "Good morning, let's make it a good one!"),
        ("{leadername}准时上岗！", "{leadername}, on time as ever!"),
        ("新的一天，新的客人。", "New day, new guests."),
        ("柜台擦亮了，欢迎光临。", "Counter's polished, come on in."),
        ("今天的天气真适合做生意。", "Perfect weather for business."),
        ("第一位客人在哪里呢？", "Where's my first guest?"),
        ("伸个懒腰，开工！", "A good stretch, and to work!"),
        ("昨天的好评，今天继续。", "Yesterday's praise, today again."),
        ("灯亮了，门开了！", "Lights on, doors open!"),
        ("准备好迎接大家了。", "Ready for all of you."),
        ("今天也请多多关照！", "Here's to another good day!"),
    ],
    # For the end of the day; nothing says these yet.
    "XiabanComment": [
        ("打烊啦，明天见！", "Closing up, see you tomorrow!"),
        ("{leadername}下班咯。", "{leadername} is off for the night."),
        ("今天辛苦大家了。", "Thanks for today, everyone."),
        ("收拾好柜台，回家吃饭。", "Tidy the counter, home for supper."),
        ("今天的账目，分毫不差。", "Today's takings, to the last coin."),
        ("关灯锁门，晚安。", "Lights off, door locked, good night."),
        ("明天还要更好！", "Better still tomorrow!"),
        ("累了一天，去喝碗汤。", "Long day; time for a bowl of soup."),
    ],
    # What tenants say of the shopkeeper.
    "RenterComment": [
        ("那家店的店长真贴心。", "That shopkeeper is so thoughtful."),
        ("店长服务好，我愿意多花点。", "Great service; I don't mind paying more."),
        ("换了店长以后快多了。", "Much quicker since the new shopkeeper."),
        ("店长记得我的名字！", "The shopkeeper remembers my name!"),
        ("店长一笑，心情都好了。", "One smile from the shopkeeper and my day's better."),
        ("有这样的店长，常来准没错。", "With a shopkeeper like that, I'll be back."),
        ("店长推荐的果然好。", "The shopkeeper's pick was spot on."),
        ("排队也值，店长手脚麻利。", "Worth the queue; the shopkeeper's quick."),
        ("店长今天好像特别开心。", "The shopkeeper seems extra cheerful today."),
        ("听说店长以前很有名。", "I hear the shopkeeper used to be famous."),
        ("店长送了我一颗糖。", "The shopkeeper gave me a sweet."),
        ("这条街的店长个个都能干。", "Every shopkeeper on this street is a star."),
        ("店长说话真好听。", "The shopkeeper has such a kind way of talking."),
        ("下次带朋友来见见店长。", "Next time I'll bring friends to meet the shopkeeper."),
        ("店长连零钱都找得飞快。", "Even the change comes back in a flash."),
        ("这位店长一看就是行家。", "That shopkeeper clearly knows the trade."),
        ("店长帮我挑了最合适的。", "The shopkeeper picked just the right one for me."),
        ("有店长在，店里热闹多了。", "The shop is livelier with the shopkeeper about."),
    ],
}

FIRST_ID = 1001


def numbered():
    """Every line with its id, moment by moment in the order above."""
    next_id = FIRST_ID
    for moment, lines in LINES.items():
        for chinese, english in lines:
            yield next_id, moment, chinese, english
            next_id += 1
