#pragma once

#include <QString>

// How many ions of each kind one formula unit of a salt holds: p cations and
// q anions.
struct IonCounts {
    int cations = 1; // p
    int anions = 1;  // q
};

// The count a charge text stands for: its leading digits, so "+" and "-"
// give 0, "2+" gives 2 and "3-" gives 3.
int ChargeCount(const QString& charge);

// p from the anion's charge and q from the cation's, each 1 where the charge
// has no digit; both halved once when both are even, then both divided by
// three once when both allow it. Nothing else is reduced.
IonCounts IonicCounts(const QString& cationCharge, const QString& anionCharge);

// The ionic formula of a salt: "Na+Cl-", "(Na+)2S2-", "Mg2+(Cl-)2",
// "(Al3+)2(O2-)3". The charges are used as given.
QString BuildIonicFormula(const QString& cation, const QString& cationCharge, const QString& anion,
                          const QString& anionCharge);

// A number typed into an answer box: like NumberValue, but a sign may stand
// apart from its digits, so "- 1" reads -1 and "+ 2" reads 2.
double BoxValue(const QString& text);

// A factor or coefficient of one is written as an empty box: the text a box
// shows for f, and the value the pupil's entry is compared with.
QString FactorText(int f);
int FactorValue(int f);
