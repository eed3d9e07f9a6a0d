/*
 * Derives how many cations and anions form a salt by crossing the ions' charges, and writes the
 * ionic formula from those counts. It also reads numbers typed into answer boxes and turns a
 * factor into box text, where a factor of one is an empty box.
 */
#include "modules/ions/IonicFormula.h"

#include "app/NumberText.h"

int ChargeCount(const QString& charge) {
    int count = 0;
    for (const QChar c : charge) {
        if (c < u'0' || c > u'9')
            break;
        // Digits are read until the first non-digit, so "12+" gives 12 and "+" gives 0.
        count = count * 10 + (c.unicode() - u'0');
        if (count > 99)
            break; // no charge goes beyond a few units; keeps a stray entry harmless
    }
    return count;
}

IonCounts IonicCounts(const QString& cationCharge, const QString& anionCharge) {
    IonCounts n;
    // The charges are crossed, so the anion's charge sets the cation count. Al3+ with O2- gives 2
    // and 3, which neither reduction changes, so the formula is (Al3+)2(O2-)3. Mg2+ with O2- gives
    // 2 and 2, halved to 1 and 1.
    n.cations = ChargeCount(anionCharge);
    n.anions = ChargeCount(cationCharge);
    if (n.cations == 0)
        n.cations = 1;
    if (n.anions == 0)
        n.anions = 1;
    if (n.cations % 2 == 0 && n.anions % 2 == 0) {
        n.cations /= 2;
        n.anions /= 2;
    }
    if (n.cations % 3 == 0 && n.anions % 3 == 0) {
        n.cations /= 3;
        n.anions /= 3;
    }
    return n;
}

QString BuildIonicFormula(const QString& cation, const QString& cationCharge, const QString& anion,
                          const QString& anionCharge) {
    const IonCounts n = IonicCounts(cationCharge, anionCharge);
    const QString c = cation + cationCharge;
    const QString a = anion + anionCharge;
    const QString left = n.cations > 1 ? QStringLiteral("(%1)%2").arg(c).arg(n.cations) : c;
    const QString right = n.anions > 1 ? QStringLiteral("(%1)%2").arg(a).arg(n.anions) : a;
    return left + right;
}

double BoxValue(const QString& text) {
    QString t = text;
    int i = 0;
    // Blanks and tabs before the sign are skipped. Those between the sign and the digits are then
    // removed, so "- 1" reaches NumberValue as "-1". Whatever follows the digits is left to
    // NumberValue.
    while (i < t.size() && (t[i] == u' ' || t[i] == u'\t'))
        ++i;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) {
        int j = i + 1;
        while (j < t.size() && (t[j] == u' ' || t[j] == u'\t'))
            ++j;
        t.remove(i + 1, j - i - 1);
    }
    return NumberValue(t);
}

QString FactorText(int f) {
    return f == 1 ? QString() : QString::number(f);
}

// One maps to 0 on the expected side, matching the empty text FactorText gives for it; every other
// factor is kept.
int FactorValue(int f) {
    return f == 1 ? 0 : f;
}
