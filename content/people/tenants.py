"""A tenant's template for each career."""

from markup import Element
from people.careers import LOOKS

# The game asks for these templates under another spelling than the career's.
SPELLINGS = {"Programmer": "Programer", "UniverityStudent_1": "UniversityStudent",
             "UniverityStudent_2": "UniversityStudent_2", "UniverityStudent_3": "UniversityStudent_3",
             "Accounting_1": "Accounting"}


def write(out, careers):
    """A tenant's template for each career named."""
    for career in careers:
        name = "Renter" + SPELLINGS.get(career, career)
        out.template(name, Element("Include", name=name, path="Prefabs/Characters/Tenant",
                                   career=career, rig=f"Rigs/People/{career}"))


def build(out):
    write(out, LOOKS)
