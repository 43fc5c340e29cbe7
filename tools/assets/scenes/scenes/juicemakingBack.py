"""juicemakingBack.csb: the juice bar's wall behind level 7's girls, its window's curtains and two
party garlands; "BackAni" sways them."""
from kitchen_art import kitchen_back


def build():
    return kitchen_back("juicemakingBack", "juice/bg.png")
