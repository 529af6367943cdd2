#include "common/rakstitaji/RakstitajuPreces.h"
#include "platform/core/Error.h"

namespace rakstitaji {

PrecuAvots& Preces() {
    static PrecuAvots avots;
    return avots;
}

namespace {
[[noreturn]] void precuAvotsNav() {
    throw core::Error(QStringLiteral("Preču meklēšana dokumentu rakstītājiem nav pieslēgta !!!"));
}
} // namespace

RindasPrece PrecePecIsn(int isn) {
    if (!Preces().pecIsn) precuAvotsNav();
    return Preces().pecIsn(isn);
}

RindasPrece PrecePecTeksta(const QString& teksts, int veids) {
    if (!Preces().pecTeksta) precuAvotsNav();
    return Preces().pecTeksta(teksts, veids);
}

RindasPrece PrecePecDiviemArtikuliem(const QString& artikuls, const QString& artikuls2, int veids) {
    if (!Preces().pecDiviemArtikuliem) precuAvotsNav();
    return Preces().pecDiviemArtikuliem(artikuls, artikuls2, veids);
}

RindasPrece PrecePecArtikuliem(const QString& artikuls, const QString& artikuls2, bool tikaiArtikuls5) {
    return artikuls2.isEmpty() ? PrecePecTeksta(artikuls, tikaiArtikuls5 ? 5 : 1)
                               : PrecePecDiviemArtikuliem(artikuls, artikuls2, 1);
}

JaunaPrece JaunaPreceNo(const QString& artikuls, const QString& artikuls2, const QString& gnos,
                        double nodoklis, const QString& mervieniba) {
    JaunaPrece j;
    j.ARTIKULS = artikuls;
    j.ARTIKULS2 = artikuls2;
    j.GNOS = gnos;
    j.NODOKLIS = nodoklis;
    j.MERVIENIBA = mervieniba;
    return j;
}

RindasPrece IevietotPreci(const JaunaPrece& jauna) {
    if (!Preces().ievietot) precuAvotsNav();
    return Preces().ievietot(jauna);
}

double KlientaCena(int prece, int klients, int nodala, const QDate& datums) {
    if (!Preces().klientaCena) precuAvotsNav();
    return Preces().klientaCena(prece, klients, nodala, datums);
}

std::optional<double> CenuSarakstaCena(int prece, int cenasNr) {
    if (!Preces().cenuSarakstaCena) precuAvotsNav();
    return Preces().cenuSarakstaCena(prece, cenasNr);
}

} // namespace rakstitaji
