"""cupcakemakingBack.csb: the bakery wall behind level 6's girls, its window's curtains and two
party garlands; "BackAni" sways them."""
from kitchen_art import kitchen_back


def build():
    return kitchen_back("cupcakemakingBack", "cupcake/bg.png")
