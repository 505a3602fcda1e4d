Part,Colour,Mass
"P, 1",red,-9999.00
# skipped
P2,---,0
