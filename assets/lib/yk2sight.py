"""The sight test's one source of truth: where the chart's symbols stand, which symbol each
answer card shows, and so which card is right for every pointed symbol.

The charts, the pointer pictures, the answer cards and the answer key YK2_sight_Info.plist are
all made from the tables here, so the card the key names always shows the symbol the pointer
marks. Screen points, y up (design area 1136 x 640).
"""

CHART_CENTRE = (816, 320)
CHART_SIZE = (300, 540)     # the white chart card
FRAME_SIZE = (336, 576)     # the frame round it, drawn over the chart
POINTER_CENTRE = (523, 293)
POINTER_SIZE = (1112, 520)  # every pointer picture has this size (they swap in place)
TRAY_CENTRE = (377, 62)
TRAY_SIZE = (548, 118)
CARD_XS = (181, 284, 386, 488, 590)
CARD_Y = 64
CARD_SIZE = 96              # under the 102 points between cards: a touch answers one card

# Rows 1..5: the screen y of the row's middle, the symbol size and the distance between symbols.
ROWS = {
    1: (478, 100, 0),
    2: (372, 66, 104),
    3: (286, 48, 74),
    4: (214, 37, 57),
    5: (152, 29, 45),
}

# The symbols each chart's cards show, card 1..5.
CARD_SYMBOLS = {
    1: ("star", "heart", "house", "apple", "moon"),
    2: ("fish", "umbrella", "cloud", "tree", "boat"),
}

# The card number whose symbol stands at each place of a chart (row by row, left to right).
# Neighbours always differ, and the same place holds another card on the other chart.
CHART_CARDS = {
    1: ((3,), (1, 4), (5, 2, 3), (2, 5, 1, 4), (4, 1, 3, 5, 2)),
    2: ((5,), (3, 2), (1, 4, 5), (4, 3, 2, 5), (2, 5, 1, 3, 4)),
}

# The doctor's gloved hand holds the pointer stick right of the chart, level with the stick's
# tip: the stick lies under the marked symbol's row, in the gap above the next row, so it
# covers no other symbol. At rest it points at nothing, under the chart's last row.
HAND_X = 1006
REST = ((1006, 92), (906, 70))  # hand, tip


def symbol_at(row, position):
    """Screen point of the middle of a symbol (row 1..5, position 1..row)."""
    y, _, step = ROWS[row]
    x = CHART_CENTRE[0] + (position - (row + 1) / 2) * step
    return x, y


def symbol_size(row):
    return ROWS[row][1]


def places():
    """Every (row, position) of a chart, row by row."""
    return [(row, pos) for row in sorted(ROWS) for pos in range(1, row + 1)]


def right_card(chart, row, position):
    return CHART_CARDS[chart][row - 1][position - 1]


def symbol_name(chart, row, position):
    return CARD_SYMBOLS[chart][right_card(chart, row, position) - 1]


def answer_key():
    """The 30 entries of YK2_sight_Info.plist: "chart.row.position" -> card number text."""
    return {f"{chart}.{row}.{pos}": str(right_card(chart, row, pos))
            for chart in sorted(CHART_CARDS) for row, pos in places()}
