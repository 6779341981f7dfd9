"""What tenants do at home. A clip is named after the activity that plays it."""

from people.poses import act

READING = dict(face="calm", left=(-0.46, 0.86), left_holds="book", nod=[5, 8],
               right=[(0.04, 0.84)] * 4 + [(-0.3, 1.02)])
SIPPING = dict(right=[(0.0, 0.84), (0.0, 0.84), (0.1, 1.2), (0.1, 1.2)],
               right_tilt=[0, 0, 35, 42], nod=[2, 2, -6, -8],
               face=["smile", "smile", "blink", "content"])
EATING = dict(left=(-0.42, 0.92), left_holds="bowl", right_holds="chopsticks",
              right=[(-0.06, 1.02), (0.2, 1.24)] * 2, nod=[5, 0] * 2,
              face=["calm", "wow", "content", "content"] * 2)

FOND = "_fond"

# By furniture type.
CLIP_AT = {
    "BED1": "sleep", "TOILET1": "toilet", "DESK1": "computer", "KITCHEN1": "kitchen",
    "SOFA1": "sofa",
    "MIRROR": "mirror", "SHOWER1": "shower", "Wardrobe": "wardrobe", "BookCase": "bookcase",
    "LivingRoomGroup": "livingRoom", "DiningTable": "diningTable",
    "WashingMechine": "washingMachine",
    "SideCabinet": "sideCabinet", "BedTable": "bedTable", "Basin": "basin", "IceBox": "heshui2",
    "TV": "TV", "BarCounter": "barcounter", "DressingTable": "dressingTable_hz", "Window": "window",
    "FeatureWall": "featureWall", "Plant": "plant", "Photography": "photography",
    "FineArt": "fineart", "ShoeCabinet": "shoecabinet", "Music": "music", "Astronomy": "astronomy",
    "FashionDesign": "design", "Shelf": "shelf",
}


def clip_at(furniture_type, facing, fond=False):
    """The clip and the horizontal scale for using a piece, facing as one of its spots says."""
    name = CLIP_AT[furniture_type] + FOND * fond + ("_b" if facing.startswith("back") else "")
    return name, -1 if facing.endswith("right") else 1


def _add_sleep(rig):
    """A sleeper is a head and a quilt on the bed, the head at the far right end."""
    hidden = ("shadow", "hair", "torso", "left_leg", "right_leg", "left_sleeve", "right_sleeve",
              "left_hand", "right_hand")
    in_bed = {f"{slot}.show": None for slot in hidden}
    in_bed.update({"head.move": (0.3, -0.42), "head.scale": 0.92, "head.show": "bare",
                   "cover.scale-y": [1, 1.02]})
    lying = dict(back_name=None, cover="quilt", breath=1, tracks=in_bed)
    act(rig, "sleep_rc", 1.4, once=True, face=["smile", "wow", "blink", "sleep", "sleep"],
        nod=[-8, -18, -32], **lying)
    act(rig, "sleep", 3.3, face="sleep", nod=[-32, -35], effect=("zzz", 1.3, 1.6), **lying)
    act(rig, "sleep_dream", 3.3, face="content", nod=[-32, -20, -42], effect=("heart", 1.3, 1.6),
        **lying)


def use(rig, name, length, **moves):
    """Adds the clip for a piece, and the blissful one of a starred career at its favourite."""
    act(rig, name, length, **moves)
    act(rig, name + FOND, length, **moves | {
        "face": ["happy", "content"], "nod": [9, -9] * 2, "breath": [1, 1.07] * 2,
        "effect": ("heart", 0.7, 2.05)})


def add(rig):
    _add_sleep(rig)
    use(rig, "heshui2", 1.2, right_holds="bottle", **SIPPING)

    use(rig, "toilet", 2, sit=True, face="calm", left=(-0.56, 0.9), right=(0.14, 0.86),
        left_holds="newspaper", left_tilt=[-2, 2], nod=[3, 6], left_step=[-8, 6] * 2)
    use(rig, "computer", 1.8, sit=True, face="calm", lean=4, nod=[1, 4],
        left=[(-0.58, 0.8), (-0.56, 0.9)] * 5, right=[(-0.14, 0.84), (-0.16, 0.74)] * 5)
    use(rig, "sofa", 2.2, sit=True, lean=-4, nod=[5, 2], left=(-0.4, 0.92), left_holds="phone",
        right=[(-0.18, 0.92), (-0.14, 1.04)] * 2, left_step=[-10, 6], right_step=[6, -10],
        face=["calm", "calm", "blink", "happy", "happy"])
    use(rig, "livingRoom", 2.4, sit=True, right_holds="cup", left=(-0.3, 0.7), **SIPPING,
        effect=("steam", -0.2, 1.1))
    use(rig, "diningTable", 2, sit=True, **EATING)
    use(rig, "TV", 2.2, sit=True, lean=[-4, -4, 2], left=[(-0.55, 0.8), (-0.66, 0.98)],
        left_holds="remote", right=(0.14, 0.64), face=["smile", "wow", "happy", "happy"],
        left_step=[-8, 6] * 2)
    use(rig, "barcounter", 2.4, sit=True, right_holds="juice", left=(-0.55, 0.84), **SIPPING)
    use(rig, "dressingTable_hz", 1.8, sit=True, face="content", left=(-0.62, 1.0),
        left_holds="hand_mirror", right=[(0.24, 1.3), (0.36, 1.2)] * 3, right_holds="puff",
        nod=[-3, 3], effect=("sparkle", 0.7, 1.8))
    act(rig, "read", 2.4, sit=True, **READING)
    use(rig, "design", 1.8, sit=True, face="calm", nod=[7, 4], left=(-0.42, 0.86),
        left_holds="hoop", right=[(-0.14, 0.98), (0.36, 1.14)] * 2, right_holds="needle")

    use(rig, "kitchen", 1.6, face=["calm", "wow", "happy", "calm"], lean=[3, 0],
        left=[(-0.52, 0.86), (-0.54, 1.02), (-0.52, 0.84), (-0.56, 0.86)], left_holds="pan",
        left_tilt=[0, -18, 4, 0], right=[(0.2, 0.86), (0.1, 0.9)] * 2, right_holds="spatula",
        right_tilt=[20, 45] * 2, effect=("steam", -1.0, 1.1))
    use(rig, "mirror", 2, face=["smile", "content", "happy"], left=(-0.34, 0.72), lean=[-3, 3],
        right=[(0.62, 1.6), (0.66, 1.25)] * 2, right_holds="comb", nod=[5, -3],
        effect=("sparkle", -0.75, 1.9))
    use(rig, "shower", 1.8, face="content", bathing=True, cover="foam", lean=[-3, 3] * 2,
        nod=[4, -4] * 2,
        left=[(-0.66, 1.28), (-0.68, 1.46)] * 3, right=[(0.68, 1.46), (0.66, 1.28)] * 3,
        effect=("bubbles", -0.1, 2.1), tracks={"cover.scale-x": [1, 1.05] * 2})
    use(rig, "wardrobe", 2.4, left=[(-0.62, 1.08), (-0.22, 1.04)], nod=[6, -4], right=(0.34, 0.72),
        left_holds=["red_shirt", "blue_shirt"], left_tilt=[-8, 6], face=["calm", "happy"] * 2)
    use(rig, "bookcase", 2.4, **READING)
    use(rig, "washingMachine", 1.8, left=(-0.6, 0.78), right=(0.1, 0.74), left_holds="laundry",
        lean=[0, 14], bob=[0, -0.04], left_tilt=[0, -6], effect=("bubbles", -0.9, 1.2))
    use(rig, "sideCabinet", 2, face=["calm", "calm", "wow", "happy"], lean=[12, 14, 0, 0],
        left=[(-0.6, 0.8), (-0.68, 0.86), (-0.58, 1.08), (-0.58, 1.12)],
        right=[(-0.1, 0.76), (-0.16, 0.84), (0.4, 0.66), (0.4, 0.66)],
        left_holds=[None, None, "jar", "jar"])
    use(rig, "bedTable", 1.8, face="calm", left=(-0.5, 0.88), left_holds="alarm_clock", nod=[7, 4],
        left_tilt=[-7, 7] * 4, right=[(-0.16, 1.0), (-0.14, 0.92)] * 2)
    use(rig, "basin", 1.6, face="grin", left=(-0.46, 0.86), left_holds="cup", nod=[1, -1] * 4,
        right=[(0.16, 1.32), (0.28, 1.32)] * 6, right_holds="toothbrush",
        effect=("bubbles", -0.6, 1.35))
    use(rig, "window", 2.6, face=["smile", "content", "content", "smile"], lean=[0, -5, 5],
        left=[(-0.44, 0.66), (-0.68, 1.46), (-0.7, 1.42)], breath=[1, 1.1, 1.08],
        right=[(0.44, 0.66), (0.7, 1.42), (0.68, 1.46)], effect=("notes", -0.85, 1.95))
    use(rig, "featureWall", 2.4, nod=[-9, -3], left=[(-0.72, 1.3), (-0.76, 1.12)],
        left_holds="picture", left_tilt=[-10, 8], right=(0.34, 0.72),
        effect=("heart", 0.65, 2.05))
    use(rig, "plant", 2, face="content", lean=[2, 7], left=[(-0.58, 0.92), (-0.62, 1.0)],
        left_holds="watering_can", left_tilt=[12, 32], effect=("notes", 0.7, 2.0))
    use(rig, "photography", 2.2, face="wink", left=(-0.58, 1.3), right=(-0.02, 1.26),
        left_holds="camera", lean=[-4, 6], bob=[0, -0.05], effect=("sparkle", -0.8, 1.6))
    use(rig, "fineart", 2, face="calm", nod=[-3, 4], right=(0.36, 0.8), right_holds="palette",
        left=[(-0.66, 1.26), (-0.74, 0.98), (-0.56, 1.1)], left_holds="brush",
        left_tilt=[30, 65, 40])
    use(rig, "shoecabinet", 1.6, face="calm", lean=6, nod=6, left=(-0.46, 0.82), left_holds="shoe",
        right=[(-0.34, 1.02), (-0.1, 1.0)] * 4, right_holds="cloth", effect=("sparkle", -0.85, 1.1))
    use(rig, "music", 1.8, face=["content", "talk"], left=(-0.58, 1.0), left_holds="guitar",
        right=[(0.08, 0.82), (0.14, 0.62)] * 4, nod=[5, -5] * 2, left_lift=[0, 0.06] * 4,
        effect=("notes", -0.9, 1.6))
    use(rig, "astronomy", 2.6, face="wink", left=(-0.62, 1.5), right=(-0.14, 1.3), lean=[-7, -1],
        left_holds="spyglass", effect=("star", -1.35, 2.1))
    use(rig, "shelf", 1.6, left=[(-0.64, 1.3), (-0.72, 1.06)] * 2, left_holds="duster", nod=-4,
        left_tilt=[10, 55] * 4, bob=[0, 0.04] * 2, effect=("sparkle", -1.1, 1.6))
