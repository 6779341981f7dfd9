"""The tenants' troubles: small stories told to the landlord, with the answers that end them.

Each trouble is a short talk of two or three steps. An answer adds its points and may lead to a
step of its own, so what the landlord says changes what comes next. The points choose an ending;
the endings rise, and the last one is for the kindest answers. Some bad endings make the tenant
move out.
"""

from typing import NamedTuple

from district1 import plan

TEACHER, JOB_SEEKER, SNACK_LOVER, HOMEBODY, PROGRAMMER, MODEL = 1005, 1006, 1008, 1001, 1004, 1003
WOMAN, MAN = 0, 1


class Answer(NamedTuple):
    text: tuple
    points: int
    next: int = 0  # the number of a step in the same trouble, from 1; 0 ends the talk


class Step(NamedTuple):
    line: tuple
    answers: tuple


class Ending(NamedTuple):
    most: int  # the highest score that leads here
    text: tuple
    coins: int = 0
    diamonds: int = 0
    leaves: bool = False


class Trouble(NamedTuple):
    id: int
    cast: tuple  # (career, gender) for each tenant of the room
    title: tuple
    desc: tuple
    steps: tuple
    endings: tuple
    hours: int = 2
    exp: int = 20


def A(zh, en, points, next=0):
    return Answer((zh, en), points, next)


def S(zh, en, *answers):
    return Step((zh, en), answers)


def E(most, zh, en, coins=0, diamonds=0, leaves=False):
    return Ending(most, (zh, en), coins, diamonds, leaves)


TROUBLES = (
    Trouble(101, ((TEACHER, WOMAN),), ("作业本里的纸条", "A Note in the Homework"),
            ("她在作业本里发现一张纸条：“老师，我不想上学了。”她整夜没睡。",
             "Among the homework she found a note: “Miss, I don't want to come to school any more.” "
             "She hasn't slept since."),
            (S("纸条没有署名，但我认得那个字迹。我该去找他吗？",
               "It isn't signed, but I know the handwriting. Should I talk to him?",
               A("别声张，先悄悄观察几天。", "Don't make a fuss. Watch him quietly for a few days.", 1, 2),
               A("今天放学就约他聊聊，带上一杯热可可。", "Ask him for a chat after school. Bring hot cocoa.",
                 2, 2),
               A("直接交给家长处理吧。", "Hand it to his parents and be done with it.", 0, 2)),
             S("如果他什么都不肯说呢？", "And if he won't say a word?",
               A("那就陪他坐一会儿，不说话也行。", "Then just sit with him. Silence is fine too.", 2),
               A("告诉他，写纸条本身就很勇敢。", "Tell him that writing the note was brave.", 2),
               A("那只能按校规来了。", "Then it's a matter for the school rules.", 0))),
            (E(1, "男孩转学了。她常常对着那张纸条发呆。",
               "The boy moved schools. She still looks at that note some evenings.", 150),
             E(3, "男孩说出了被同学嘲笑的事。事情慢慢好起来了。",
               "He told her the other children had been laughing at him. Things are slowly mending.",
               300, 2),
             E(4, "一周后，作业本里又有一张纸条：“谢谢老师，我明天还来。”",
               "A week later there was another note: “Thank you, Miss. See you tomorrow.”", 500, 5))),
    Trouble(102, ((TEACHER, MAN),), ("公开课", "The Open Lesson"),
            ("他下周要上全校公开课，紧张得连粉笔都拿不稳。",
             "Next week he teaches an open lesson in front of the whole school, and his chalk hand "
             "won't stop shaking."),
            (S("校长、同事、家长都会来听。要是我讲砸了怎么办？",
               "The head, my colleagues, the parents: all watching. What if I make a mess of it?",
               A("在楼下对着我先讲一遍，我当你的学生。", "Teach it to me first. I'll be your pupil.", 2, 2),
               A("讲砸了也没人记得，放轻松。", "Nobody will remember a bad lesson. Relax.", 1, 2),
               A("要不请个病假？", "Call in sick?", 0)),
             S("讲到一半我忘词了……", "Halfway through, I forgot what came next...",
               A("忘词就问学生，让他们帮你接。", "Ask the class. Let them carry it on.", 2),
               A("没关系，你讲得比我强多了。", "Never mind. You still did better than I would.", 1),
               A("多练几遍就好，今晚别睡了。", "Practise all night. Sleep is for later.", 0))),
            (E(1, "公开课草草收场。他决定搬去离学校更近的地方，重新开始。",
               "The lesson fell flat. He has decided to move closer to the school and start afresh.",
               100, leaves=True),
             E(3, "公开课平平稳稳地讲完了，他松了一大口气。",
               "The lesson went smoothly, and he let out the longest breath.", 300, 2),
             E(4, "学生们抢着回答问题，后排的校长带头鼓了掌。",
               "Hands shot up all over the room, and the head led the applause.", 500, 6))),
    Trouble(103, ((JOB_SEEKER, WOMAN),), ("第三十封回信", "The Thirtieth Reply"),
            ("投出去的简历，已经收到第三十封拒信了。",
             "Thirty job applications, thirty polite refusals."),
            (S("也许我根本就不适合工作。你说呢？", "Maybe I'm just not cut out for work. What do you think?",
               A("拒信说明你在努力，三十封就是三十次勇气。", "Thirty refusals are thirty brave tries.", 2, 2),
               A("要不先找个临时的活儿做着？", "Why not take something short-term for now?", 1, 2),
               A("房租可不等人啊。", "Well, the rent won't wait.", 0, 3)),
             S("其实我一直想做插画，可那算不上正经工作。",
               "What I really want is to draw. But that's hardly a proper job.",
               A("小区公告栏正缺一张海报，你来画？", "The notice board needs a poster. Will you draw it?",
                 2),
               A("先当爱好，说不定哪天就成了。", "Keep it as a hobby. One day it may grow.", 1),
               A("还是现实一点吧。", "Be realistic.", 0)),
             S("……我知道了。", "...I know.",
               A("对不起，我话说重了。要不要一起吃个饭？",
                 "Sorry, that was harsh. Shall we get something to eat?", 1),
               A("房租可以缓几天。", "The rent can wait a few days.", 1),
               A("知道就好。", "Good.", 0))),
            (E(1, "她收拾行李回了老家。临走前把钥匙放在了你的门口。",
               "She packed up and went home to her parents. The key was waiting on your doormat.",
               100, leaves=True),
             E(3, "她找到一份书店的工作，下班还在画画。",
               "She found work at a bookshop, and still draws in the evenings.", 350, 3),
             E(4, "她画的海报被出版社看中，收到了第一份插画约稿！",
               "A publisher saw her poster, and she has her first commission!", 600, 8),),
            hours=3),
    Trouble(104, ((JOB_SEEKER, MAN),), ("面试的西装", "The Interview Suit"),
            ("明天是他最想去的公司面试，可唯一的西装袖口磨破了。",
             "Tomorrow is the interview he wants most, and his only suit is frayed at the cuffs."),
            (S("穿这个去，人家一看就知道我很落魄。", "They'll take one look at these cuffs and know I'm broke.",
               A("我有件旧西装，你试试合不合身。", "I've an old suit. Try it on.", 2, 2),
               A("卷起袖子，显得干练。", "Roll the sleeves up. It looks keen.", 1, 2),
               A("公司看的是能力，不是衣服。", "They hire people, not clothes.", 1, 2)),
             S("万一他们问我为什么失业这么久？", "What if they ask why I've been out of work so long?",
               A("就说实话，说你这段时间学到了什么。", "Tell the truth, and what you learned meanwhile.", 2),
               A("编个好听点的理由。", "Make up something nicer.", 0),
               A("反问他们为什么现在才招你。", "Ask why they took so long to find you.", 1))),
            (E(1, "他没被录取，但说下次还会再试。", "He didn't get it, but says he'll try again.", 150),
             E(3, "二面通过了！他紧张地等着最后的消息。",
               "He passed the second round and is waiting, nervously, for the last.", 300, 2),
             E(4, "他被录取了。周末他把西装洗得干干净净还了回来，还附上一盒点心。",
               "He got the job. On Saturday the suit came back pressed, with a box of cakes.", 600, 6))),
    Trouble(105, ((SNACK_LOVER, WOMAN),), ("体检报告", "The Check-up"),
            ("体检报告上写着“血糖偏高”，她盯着冰箱里的奶茶发愁。",
             "The check-up said “blood sugar high”, and she is staring sadly at the milk tea in "
             "her fridge."),
            (S("医生让我少吃甜的。可不吃甜的，日子还有什么意思？",
               "The doctor says less sugar. But what's life without something sweet?",
               A("我们一起学做低糖点心吧！", "Let's learn some low-sugar treats together!", 2, 2),
               A("一周留一天吃甜的，当奖励。", "Keep one sweet day a week, as a treat.", 1, 2),
               A("医生就爱吓唬人。", "Doctors love a scare.", 0, 2)),
             S("那……晚上饿了怎么办？", "And when I'm hungry at night?",
               A("楼下散步一圈，顺便看看星星。", "Walk round the block and look at the stars.", 2),
               A("备点水果在床头。", "Keep some fruit by the bed.", 1),
               A("饿着就睡着了。", "Go to sleep hungry. It passes.", 0))),
            (E(1, "她还是常常半夜下楼买奶茶。", "She still slips out for milk tea at midnight.", 150),
             E(3, "复查时血糖降了一点，她开心地报告了好消息。",
               "At the next check her sugar was a little lower, and she told everyone.", 300, 3),
             E(4, "她做的南瓜燕麦饼成了小区下午茶的招牌。",
               "Her pumpkin oat biscuits are now the district's favourite at teatime.", 550, 6))),
    Trouble(106, ((SNACK_LOVER, MAN),), ("关门的面馆", "The Noodle Shop Closes"),
            ("他吃了十年的那家面馆要关门了，老板说年纪大了，做不动了。",
             "The noodle shop he has eaten at for ten years is closing. The owner says he's too old "
             "to carry on."),
            (S("再也吃不到那碗牛肉面了。你能明白吗？",
               "I'll never have that beef noodle soup again. Do you see?",
               A("去问问老板，愿不愿意把手艺教给你。", "Ask the owner if he'd teach you the recipe.", 2, 2),
               A("最后几天，我们天天去吃。", "Let's eat there every day until it shuts.", 1, 3),
               A("面馆到处都是，换一家呗。", "There are noodle shops everywhere.", 0)),
             S("老板答应了，可我连鸡蛋都煎不好……", "He said yes! But I can't even fry an egg...",
               A("第一碗我来试吃，不好吃也吃完。", "I'll taste the first bowl, and finish it whatever.", 2),
               A("慢慢学，总会好的。", "Take it slowly. You'll get there.", 1),
               A("那还是算了吧。", "Then maybe forget it.", 0)),
             S("最后一天，老板多给我加了个蛋。以后去哪儿找这个味道啊？",
               "On the last day he gave me an extra egg. Where will I ever find that taste again?",
               A("把这碗面的故事写下来，贴在面馆门口。", "Write down the story of that bowl and pin it to "
                                                  "the door.", 2),
               A("常回去看看老板，味道在人身上。", "Visit the old man now and then. The taste lives in "
                                              "him.", 1),
               A("总会有新的面馆的。", "There'll be other noodle shops.", 0))),
            (E(1, "面馆关了。他在门口站了很久。", "The shop closed. He stood outside it for a long time.",
               100),
             E(3, "他拍下了老板煮面的每一步，说要留个念想。",
               "He filmed every step of the last bowl, to keep it.", 300, 2),
             E(4, "他的第一锅牛肉面，端给老板尝的时候，老板红了眼眶。",
               "When he served his first pot to the old owner, the old man's eyes were wet.", 600, 8)),
            hours=3),
    Trouble(107, ((HOMEBODY, WOMAN),), ("同学聚会", "The Class Reunion"),
            ("毕业十年的同学聚会就在周六。她已经三年没出过远门了。",
             "Ten years since school, the reunion is on Saturday. She hasn't been further than the "
             "corner shop in three years."),
            (S("大家都有了家庭和事业，只有我……我还是不去了吧。",
               "They all have careers and families. And me... I'd better not go.",
               A("去看看，不开心随时给我打电话，我去接你。", "Go, and ring me if it's awful. I'll fetch you.",
                 2, 2),
               A("不想去就不去，没关系。", "If you don't want to, that's fine.", 1),
               A("总宅在家里也不是办法。", "You can't hide indoors for ever.", 0, 2)),
             S("那……我穿什么好？", "Then... what do I wear?",
               A("穿你最舒服的那件，你本来就很好看。", "Your comfiest one. You look lovely anyway.", 2),
               A("走，我陪你去商场挑一件。", "Come on, let's find something at the shops.", 2),
               A("随便穿穿就行。", "Anything will do.", 0))),
            (E(1, "她在家里给老同学发了条消息，说下次一定去。",
               "She sent her old classmates a message: next time, for sure.", 150),
             E(3, "她去了，待了一个小时，说比想象中好。",
               "She went, stayed an hour, and says it was better than she feared.", 300, 3),
             E(4, "她和老同桌聊到深夜，约好下个月一起去爬山。",
               "She talked with her old desk-mate till midnight, and they're hiking next month.", 500,
               6))),
    Trouble(108, ((HOMEBODY, MAN),), ("生病的盆栽", "The Poorly Plant"),
            ("陪了他五年的绿萝叶子全黄了。这是他屋里唯一的活物。",
             "The pothos that has kept him company for five years has gone yellow all over. It's the "
             "only living thing in his flat."),
            (S("我每天都浇水，怎么还是这样？", "I water it every day. Why is it dying?",
               A("也许是浇太多了，我们一起去问问花店。", "Too much water, maybe. Let's ask at the florist's.",
                 2, 2),
               A("搬到窗边晒晒太阳试试。", "Try it by the window, in the sun.", 1, 3),
               A("再买一盆新的呗。", "Just buy a new one.", 0)),
             S("花店老板说要换盆，可我不敢动它的根……", "The florist says repot it. But I daren't touch its "
                                                  "roots...",
               A("我来帮你扶着，你来换。", "I'll hold it, you do the rest.", 2),
               A("照着视频一步步来。", "Follow a video, one step at a time.", 1),
               A("那就别折腾了。", "Then leave it be.", 0)),
             S("晒了好几天太阳，叶子还是黄的……", "Days in the sun, and the leaves are still yellow...",
               A("那我们一起去花店问问吧。", "Then let's ask at the florist's together.", 2),
               A("再等等，植物长得慢。", "Give it time. Plants are slow.", 1),
               A("算了，别管它了。", "Forget it. Let it go.", 0))),
            (E(1, "绿萝没能救回来。他把空花盆放在了窗台上。",
               "The plant didn't make it. The empty pot sits on his windowsill.", 100),
             E(3, "绿萝冒出了一片新叶，他拍照发给了你。",
               "A new leaf came, and he sent you a photo of it.", 300, 2),
             E(4, "他剪下枝条分成了好几盆，送给了邻居们。现在整栋楼都是他的绿萝。",
               "He grew cuttings and gave them to the neighbours. His pothos is all over the building "
               "now.", 500, 6))),
    Trouble(109, ((PROGRAMMER, MAN),), ("凌晨三点的电话", "The 3 a.m. Call"),
            ("凌晨三点，服务器又崩了。他已经连续加班两周。",
             "Three in the morning, and the servers are down again. He's worked late for two weeks "
             "straight."),
            (S("领导说修不好就别来了。我好累，可我不敢停。",
               "The boss says fix it or don't come back. I'm worn out, but I can't stop.",
               A("先睡四个小时。累着修只会更慢。", "Sleep four hours first. Tired hands are slow hands.",
                 2, 2),
               A("我给你煮碗面，吃完再修。", "I'll make you noodles. Eat, then fix it.", 1, 2),
               A("年轻人多拼一拼是好事。", "Hard work never hurt the young.", 0, 2)),
             S("修好了……可下周还会这样。", "It's fixed... but it'll be the same next week.",
               A("把你的情况跟领导说清楚，身体最要紧。", "Tell your boss plainly. Your health comes first.",
                 2),
               A("周末去公园走走吧。", "Take a walk in the park this weekend.", 1),
               A("习惯就好。", "You'll get used to it.", 0))),
            (E(1, "他病倒了，回老家休养了一段时间。", "He fell ill, and went home to rest for a while.",
               100, leaves=True),
             E(3, "他终于睡了个整觉，第二天精神多了。",
               "He finally slept a whole night, and looked years younger.", 300, 3),
             E(4, "团队加了人手，他每周还能去打两次球。",
               "His team took on more people, and he plays football twice a week now.", 600, 8))),
    Trouble(110, ((PROGRAMMER, WOMAN),), ("写给妈妈的程序", "An App for Mum"),
            ("她想给不会用手机的妈妈写个小程序，一键就能视频通话。",
             "She wants to write her mum an app: one big button that starts a video call."),
            (S("可我写了三个版本，妈妈都说太复杂。", "Three versions, and Mum says each one's too hard.",
               A("请妈妈来家里，看她怎么用，再改。", "Invite her over and watch her use it.", 2, 2),
               A("把按钮做得再大一点。", "Make the button even bigger.", 1, 2),
               A("老人学不会的，别费劲了。", "Old people never learn these things.", 0)),
             S("妈妈说，她其实只想听我多说几句话。", "Mum says what she really wants is just to hear me "
                                               "more.",
               A("那每天晚饭后给她打个电话吧。", "Then ring her every evening after dinner.", 2),
               A("把程序做完，再加个语音留言。", "Finish the app, and add voice messages.", 1),
               A("程序就是为了省事嘛。", "That's what the app was for.", 0))),
            (E(1, "程序放在了抽屉里，电话也没多打几个。",
               "The app went in a drawer, and the calls stayed few.", 150),
             E(3, "妈妈学会了按那个大按钮，每天都打来。",
               "Mum mastered the big button, and rings every day.", 300, 3),
             E(4, "妈妈在视频里教她包饺子，她们一起在两个城市的厨房里笑出了声。",
               "Mum teaches her dumplings over video, and they laugh together from two kitchens.",
               500, 6))),
    Trouble(111, ((MODEL, WOMAN),), ("被退回的照片", "The Rejected Photos"),
            ("杂志退回了她的照片，说她“不够特别”。",
             "A magazine sent her photos back: “not distinctive enough”."),
            (S("我脸上这颗痣，是不是该去掉？", "This mole on my cheek. Should I have it removed?",
               A("这颗痣就是你的特别之处。", "That mole is what makes you you.", 2, 2),
               A("先别急着决定，多问问摄影师。", "Don't rush. Ask a few photographers.", 1, 2),
               A("去掉吧，现在都这样。", "Have it off. Everyone does.", 0, 2)),
             S("如果我不改，可能永远接不到大品牌。", "If I don't change, the big brands may never call.",
               A("那就让小品牌先爱上你。", "Then let the small ones fall for you first.", 2),
               A("做你自己，机会总会来。", "Be yourself. Chances come.", 1),
               A("那就听他们的。", "Then do as they say.", 0))),
            (E(1, "她接了很多活，却总觉得镜子里的人不是自己。",
               "She gets lots of work, but the face in the mirror feels like someone else's.", 200),
             E(3, "一家小众品牌选她做了新一季的代言人。",
               "A small label chose her for its new season.", 400, 3),
             E(4, "她的照片登上了封面，标题是：“做自己，最特别”。",
               "She made the cover, under the headline: “Be Yourself”.", 700, 8))),
    Trouble(112, ((MODEL, MAN),), ("年龄", "Too Old at Twenty-Eight"),
            ("经纪人说，二十八岁的男模已经“过气”了。",
             "His agent says a model of twenty-eight is past it."),
            (S("除了拍照，我什么都不会。", "I don't know how to do anything but pose.",
               A("你搭配衣服的眼光很好，想过做造型师吗？", "You dress people brilliantly. Ever thought of "
                                                        "styling?", 2, 2),
               A("去学点新东西，永远不晚。", "It's never too late to learn.", 1, 2),
               A("那就趁还能拍，多拍点。", "Then work while you still can.", 0)),
             S("可是从头开始，要从助理做起……", "But starting again means being an assistant...",
               A("助理能学到最多东西。", "Assistants learn the most.", 2),
               A("先两边都做着，不用一下子放弃。", "Do both for a while. No need to jump.", 1),
               A("那太丢人了。", "How embarrassing.", 0))),
            (E(1, "他签了一家小公司，换了座城市。", "He signed with a small agency in another city.", 150,
               leaves=True),
             E(3, "他报了造型课，说终于有点期待明天了。",
               "He signed up for a styling course, and says tomorrow looks interesting again.", 300,
               3),
             E(4, "他第一次做造型的那组照片，得了年度新人奖。",
               "The first shoot he styled won the year's newcomer prize.", 600, 8)),
            hours=4),
    Trouble(113, ((TEACHER, WOMAN),), ("退休前的最后一届", "Her Last Class"),
            ("还有一年就退休了，她带的最后一届学生总是在课上睡觉。",
             "A year from retiring, and her last class sleeps through every lesson."),
            (S("是不是我老了，讲课没意思了？", "Have I grown old and dull?",
               A("带他们去公园上一堂自然课吧！", "Take them to the park for a nature lesson!", 2, 2),
               A("问问他们喜欢什么。", "Ask them what they like.", 2, 2),
               A("现在的孩子都这样。", "Children are all like that now.", 0)),
             S("后来他们告诉我，想听我年轻时候的故事。",
               "Later they told me they want stories of when I was young.",
               A("那就讲吧，故事也是课。", "Then tell them. Stories are lessons too.", 2),
               A("讲完故事记得布置作业。", "Tell them, and set homework after.", 1),
               A("那不务正业。", "That's not what school is for.", 0))),
            (E(1, "她默默地讲完了一学期的课。", "She got through the term, quietly.", 150),
             E(3, "课上睡觉的学生少了一半。", "Half as many heads on desks now.", 300, 3),
             E(4, "毕业那天，全班送了她一本书，书名叫《我们老师的故事》。",
               "On the last day the class gave her a book they had written: Our Teacher's Stories.",
               600, 8))),
    Trouble(114, ((JOB_SEEKER, MAN),), ("爸爸的电话", "Dad's Phone Call"),
            ("爸爸又打电话来问工作的事。他已经骗家里说找到工作两个月了。",
             "Dad rang again about the job. For two months he's told them he has one."),
            (S("我不想让他失望，可这谎撑不了多久了。", "I can't let him down. But I can't keep this up.",
               A("说实话吧，爸爸会更担心你骗他。", "Tell him. He'd mind the lie more.", 2, 2),
               A("先找到工作，再慢慢说。", "Find work first, then explain.", 1),
               A("能瞒就瞒吧。", "Keep it quiet as long as you can.", 0)),
             S("我说了。他沉默了很久。", "I told him. He went quiet for a long time.",
               A("给他点时间，沉默不等于生气。", "Give him time. Silence isn't anger.", 2),
               A("再打一次，告诉他你的计划。", "Ring again and tell him your plans.", 2),
               A("看吧，早知道不说了。", "See? You shouldn't have.", 0))),
            (E(1, "他搬回了老家，说先在爸爸的店里帮忙。",
               "He moved home to help in his dad's shop for a while.", 100, leaves=True),
             E(3, "爸爸寄来一箱家乡的苹果，什么也没说。",
               "A box of apples came from home, with no note at all.", 300, 3),
             E(4, "爸爸回电话说：“儿子，慢慢来，家里永远有你的饭。”",
               "Dad rang back: “Take your time, son. There's always dinner here for you.”", 500, 6))),
    Trouble(115, ((SNACK_LOVER, WOMAN),), ("外卖小哥", "The Delivery Rider"),
            ("常给她送外卖的小哥今天淋着大雨送到，却被她的差评扣了钱。",
             "The rider who brings her dinner came soaked through the storm, and her bad review cost "
             "him his pay."),
            (S("我只是因为汤洒了一点……我是不是太过分了？",
               "A bit of soup had spilled, that's all... Was that awful of me?",
               A("改成好评，再给他写几句谢谢。", "Change it to five stars, and say thank you.", 2, 2),
               A("下次点单时备注一句“辛苦了”。", "Next time add a note: “thanks for the ride”.", 1, 2),
               A("评价是你的权利。", "Reviews are your right.", 0)),
             S("可钱已经扣了，怎么办？", "But they've already docked his pay.",
               A("给平台打电话说明情况。", "Ring the company and explain.", 2),
               A("下次多给点小费。", "Tip him next time.", 1),
               A("那也没办法了。", "Nothing to be done.", 0))),
            (E(1, "她心里一直不太好受。", "It still sits heavily with her.", 150),
             E(3, "平台退还了小哥的钱，小哥回了一个笑脸。",
               "The company returned his pay, and he sent back a smiley face.", 300, 3),
             E(4, "小哥再来的时候，带了一把伞送她：“下雨天，别出门。”",
               "Next time, he brought her an umbrella: “For rainy days. Stay dry.”", 500, 5))),
    Trouble(116, ((HOMEBODY, WOMAN),), ("楼上的钢琴", "The Piano Upstairs"),
            ("楼上每天晚上十点开始弹钢琴，总是同一首曲子，总是弹错同一个地方。",
             "Every night at ten the piano upstairs starts: the same piece, and the same wrong note."),
            (S("我受不了了，想去敲门。", "I've had enough. I'm going up to knock.",
               A("敲门前带一张便条：“你弹得很用心，能早一点弹吗？”",
                 "Take a note: “You play with heart. Could you start a little earlier?”", 2, 2),
               A("我去帮你说说。", "I'll have a word for you.", 1, 2),
               A("直接投诉到物业。", "Complain to the management.", 0, 2)),
             S("原来是一个想给孙女弹生日歌的老奶奶。", "It's an old lady, learning a birthday song for her "
                                                "granddaughter.",
               A("你会弹琴吗？可以教教她那一段。", "You play, don't you? Show her that bar.", 2),
               A("那就忍几天吧。", "Then put up with it for a while.", 1),
               A("那也不能这么晚弹啊。", "Still, not at that hour.", 0))),
            (E(1, "钢琴声停了。楼道里再也没有音乐了。", "The piano stopped. The stairwell is quiet now.",
               150),
             E(3, "老奶奶改成了晚上八点弹，还送来一盘饺子。",
               "She plays at eight now, and brought down a plate of dumplings.", 300, 3),
             E(4, "生日那天，老奶奶弹得一个音都没错。楼下的她，也悄悄跟着哼了起来。",
               "On the birthday she played every note right, and downstairs someone hummed along.",
               550, 6))),
    Trouble(117, ((PROGRAMMER, MAN),), ("创业", "The Start-up"),
            ("他想辞职和朋友创业，做一个帮老人买菜的小程序，存款只够撑半年。",
             "He wants to quit and start a firm with a friend: an app that does old people's shopping. "
             "His savings last six months."),
            (S("你觉得我疯了吗？", "Do you think I'm mad?",
               A("先去菜市场问问，老人们真的需要吗。", "Ask at the market first. Do the old folk want it?",
                 2, 2),
               A("想做就做，年轻就要试试。", "Go on. Now's the time to try.", 1, 3),
               A("稳定的工作可不好找。", "Steady jobs are hard to find.", 0)),
             S("问了，他们说最想要的是有人陪着去买。", "I asked. What they want most is company on the way.",
               A("那就把“陪伴”也做进去。", "Then build the company in.", 2),
               A("先做个简单版本试试水。", "Try a simple version first.", 1),
               A("那就不是程序能解决的了。", "Then it's not a job for an app.", 0)),
             S("辞职信写好了，可我的手一直在抖。", "The resignation letter's written. My hands won't stop "
                                             "shaking.",
               A("先别交，去菜市场问问老人们再说。", "Hold on to it. Ask the old folk at the market first.",
                 2),
               A("手抖说明你在乎，这是好事。", "Shaking means you care. That's good.", 1),
               A("那就别辞了。", "Then don't quit.", 0))),
            (E(1, "他回到了原来的公司，偶尔还会提起那个点子。",
               "He went back to his old firm, and still mentions the idea now and then.", 200),
             E(3, "小程序上线了，第一个月有五十位老人用。",
               "The app went live: fifty users in the first month.", 400, 3),
             E(4, "他们组织了一支买菜志愿队，周末的菜市场里到处是笑声。",
               "They started a shopping volunteer team, and the Saturday market rings with laughter.",
               700, 10)),
            hours=4),
    Trouble(118, ((MODEL, WOMAN),), ("节食", "Not Eating"),
            ("为了下个月的走秀，她已经一周只喝蔬菜汁了，今天差点在楼梯上晕倒。",
             "For next month's show she's had nothing but vegetable juice for a week. Today she nearly "
             "fainted on the stairs."),
            (S("再瘦两斤就好了，你别劝我。", "Just two more pounds. Don't try to stop me.",
               A("我不劝你，就陪你吃一顿饭，好吗？", "I won't. Just have one meal with me?", 2, 2),
               A("先去看看医生吧。", "See a doctor first.", 2, 2),
               A("好吧，你自己注意。", "All right. Look after yourself.", 0)),
             S("可是设计师只要最瘦的模特。", "But the designer only wants the thinnest.",
               A("值得你的设计师，会想要健康的你。", "A designer worth working for wants you well.", 2),
               A("这场不行还有下一场。", "There'll be other shows.", 1),
               A("那就坚持吧。", "Then stick at it.", 0))),
            (E(1, "她错过了那场秀，在医院休息了几天。", "She missed the show and spent some days in "
                                                    "hospital.", 150),
             E(3, "她开始好好吃早饭了，脸色也红润起来。", "She eats breakfast now, and has colour in her "
                                                     "cheeks.", 300, 3),
             E(4, "她在秀场上走得神采飞扬，后台还给大家分了自己做的三明治。",
               "She strode the runway glowing, and handed round her own sandwiches backstage.", 600,
               8))),
    Trouble(119, ((TEACHER, WOMAN), (PROGRAMMER, MAN)), ("谁洗碗", "Whose Turn for the Dishes"),
            ("合租的两个人为了洗碗吵了一架，现在谁也不理谁。",
             "The two flatmates fell out over the washing-up, and now neither speaks to the other."),
            (S("她说我从来不洗碗！我明明洗过……上周。", "She says I never wash up! I did... last week.",
               A("排一张值日表，贴在冰箱上。", "Make a rota and stick it on the fridge.", 2, 2),
               A("去买个洗碗机吧。", "Buy a dishwasher.", 1, 2),
               A("谁做饭谁洗碗。", "Whoever cooks, washes.", 0, 2)),
             S("其实我们吵的也不全是碗……", "Really it wasn't just about the dishes...",
               A("那就坐下来，吃顿饭，把话说开。", "Then sit down over dinner and talk it through.", 2),
               A("各退一步吧。", "Meet each other halfway.", 1),
               A("合不来就分开住。", "If you can't get on, live apart.", 0))),
            (E(1, "他们决定各自搬走。屋子空了下来。", "They have decided to go their own ways. The flat "
                                                 "is empty.", 200, leaves=True),
             E(3, "冰箱上贴了一张值日表，两个人的名字画着笑脸。",
               "A rota is on the fridge, with a smiley beside each name.", 400, 3),
             E(4, "他们一起做了顿大餐，边洗碗边唱歌，楼道里都听得见。",
               "They cooked a feast together and sang over the washing-up. The whole stairwell heard.",
               700, 8)),
            exp=30),
    Trouble(120, ((SNACK_LOVER, MAN), (JOB_SEEKER, WOMAN)), ("兄妹", "Brother and Sister"),
            ("哥哥一直资助妹妹找工作，今天两人却为了一笔钱吵了起来。",
             "He has paid his sister's way while she looks for work. Today they argued over money."),
            (S("我不是心疼钱，我是怕她放弃。", "It's not the money. I'm afraid she'll give up.",
               A("把你的担心告诉她，而不是钱。", "Tell her the fear, not the figures.", 2, 2),
               A("让她自己也做点兼职。", "Let her take a part-time job.", 1, 2),
               A("停掉资助，逼她一把。", "Stop paying. Push her.", 0, 2)),
             S("她说她一直觉得很对不起我。", "She says she's always felt she owes me.",
               A("告诉她，兄妹之间没有欠。", "Tell her family owes nothing.", 2),
               A("让她以后慢慢还。", "Let her pay it back one day.", 1),
               A("那就让她早点独立。", "Then she should stand on her own.", 0))),
            (E(1, "妹妹搬了出去，两人很久没有联系。", "She moved out, and they haven't spoken since.",
               200, leaves=True),
             E(3, "妹妹找到了一份兼职，第一份工资给哥哥买了双鞋。",
               "She found part-time work, and bought him shoes with her first pay.", 400, 3),
             E(4, "周末两人一起摆了个小吃摊，哥哥掌勺，妹妹收钱，生意红火。",
               "At weekends they run a snack stall together: he cooks, she takes the money, and it's "
               "a hit.", 700, 10)),
            hours=3, exp=30),
)

TEXTS = {
    "TreeHoleUI_Title": ("树洞", "Stories"),
    "TreeHoleUI_InProgress": ("进行中", "Waiting"),
    "TreeHoleUI_Finish": ("已完成", "Done"),
    "TreeHoleUI_State1": ("等待结果", "Waiting"),
    "TreeHoleUI_State2": ("领取奖励", "Collect"),
    "TreeHoleUI_State3": ("已领取", "Collected"),
    "TreeHoleUI_Empty": ("还没有租客向你倾诉。", "No tenant has confided in you yet."),
    "TreeHoleUI_EmptyWaiting": ("没有等待中的故事了。", "No stories are waiting."),
    "TreeHoleUI_EmptyFinish": ("还没有讲完的故事。", "No story has ended yet."),
    "请耐心等待树洞开启哦": ("请耐心等待树洞开启哦", "Patience: the story isn't over yet"),
    "TroubleAskUI_Title": ("租客的烦恼", "A Tenant's Trouble"),
    "TroubleAskUI_Answer": ("倾听", "Listen"),
    "TreeHoleDialogUI_Think": ("谢谢你听我说这些。我好好想想。", "Thank you for listening. I'll think it "
                                                               "over."),
    "TreeHoleDialogUI_End": ("结束", "Done"),
    "TreeHoleDialogUI_Quoted": ("“{0}”", "“{0}”"),
    "TreeHoleResultUI_Title": ("后来……", "What Happened Next"),
    "TreeHoleResultUI_Get": ("领取", "Collect"),
    "TreeHoleResultUI_Leave": ("{0}的租客搬走了。", "The tenant of {0} has moved out."),
    "TreeHoleResultUI_Share": ("分享", "Share"),
    "TreeHoleResultUI_ShareFrom": ("——来自门前小区的故事", "A story from Doorstep"),
    "Scene_AreaName_1_1": ("一区·", "Zone 1, "),
    "Scene_AreaName_1_2": ("二区·", "Zone 2, "),
}


def _key(trouble, *parts):
    return "_".join(("TreeHole", str(trouble.id), *map(str, parts)))


def _dialog_id(trouble, step):
    return trouble.id * 10 + step


def build(out):
    for key, (zh, en) in TEXTS.items():
        out.text(key, zh, en)
    troubles, steps = [], []
    for trouble in TROUBLES:
        for field in ("Title", "Desc"):
            out.text(_key(trouble, field), *getattr(trouble, field.lower()))
        for n, step in enumerate(trouble.steps, 1):
            out.text(_key(trouble, "Step", n), *step.line)
            answers = []
            for a, answer in enumerate(step.answers):
                out.text(_key(trouble, "Step", n, a), *answer.text)
                answers.append({"Response": _key(trouble, "Step", n, a), "Point": answer.points,
                                "NextDialogId": answer.next and _dialog_id(trouble, answer.next)})
            steps.append({"id": _dialog_id(trouble, n), "DialogTitle": _key(trouble, "Step", n),
                          "ResponeArray": answers})
        endings = []
        for n, ending in enumerate(trouble.endings):
            out.text(_key(trouble, "Ending", n), *ending.text)
            endings.append({"MaxPoint": ending.most, "Ending": _key(trouble, "Ending", n),
                            "BRenterLeave": ending.leaves, "DiamondCount": ending.diamonds,
                            "CoinCount": ending.coins})
        troubles.append({
            "id": trouble.id, "Area": [5], "NeedProsperityLv": 1, "Scene": plan.DISTRICT,
            "ProfessionCondition": [career for career, _ in trouble.cast],
            "GenderCondition": [gender for _, gender in trouble.cast],
            "TroubleTitle": _key(trouble, "Title"), "TroubleDesc": _key(trouble, "Desc"),
            "FirstDialogId": _dialog_id(trouble, 1), "EndingCD": trouble.hours,
            "EndingArray": endings, "RewardRenterExp": trouble.exp})
    out.rows("TreeHole", troubles)
    out.rows("TreeHoleStoryDialog", steps)
