"""Colours and line widths shared by every picture of the game (design size 1136 x 640)."""

OUTLINE = "#4A2C1D"  # warm dark brown, the one outline of every character and object
OUTLINE_WIDTH = 5.0  # points at the design size; round joins and caps

# The patient.
DINO_BODY = "#7ED957"
DINO_SHADE = "#5CB83A"
DINO_BELLY = "#FFF1C1"
DINO_CHEEK = "#FF9AA2"
# Inside the patient's mouth.
TEETH, TEETH_SHADE = "#FFFFFF", "#DCE9F2"
GUM, GUM_SHADE = "#FF9EB0", "#F27D95"
THROAT, THROAT_DEEP = "#8A3B46", "#6A2634"
TONGUE, TONGUE_SHADE = "#FF8C9E", "#EC6C84"

# Water, tears and the steel of instruments.
WATER, WATER_DEEP = "#BFEAFB", "#8FD3F4"
TEAR = "#8FD8FF"
STEEL, STEEL_SHADE = "#E8EEF3", "#C4D0DA"

# Germs and viruses.
GERM_COLOURS = ["#9B5DE5", "#B5E61D", "#FF9F1C", "#FF6FB5", "#4CC9F0"]

# Room colour of each department, by department code.
ROOM_COLOURS = {
    "YK": "#4ECDC4",   # dentistry teal
    "NEK": "#FFB347",  # pediatrics orange
    "GK": "#6FA8DC",   # orthopedics blue
    "BF": "#C3A6E0",   # ward lilac
    "JZ": "#FF6B6B",   # emergency red
    "YK2": "#8BD17C",  # ophthalmology green
    "NK": "#FFD166",   # internal medicine yellow
    "TJ": "#F7A1C4",   # check-up pink
}
DEPARTMENT_ORDER = ["YK", "NEK", "GK", "BF", "JZ", "YK2", "NK", "TJ"]

SHADOW = "rgba(0,0,0,0.15)"  # soft drop shadow under standing things
FONT_FAMILY = "DejaVu Sans"   # bold, with the outline colour as a stroke
