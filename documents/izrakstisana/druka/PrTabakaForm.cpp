#include "documents/izrakstisana/druka/PrTabakaForm.h"

#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "platform/db/Query.h"

#include <cmath>

TPrTabaka* PrTabaka = nullptr;

TPrTabaka* GetPrTabaka(QWidget* owner) {
    return ui::getOrCreate(PrTabaka, owner);
}

namespace {

std::vector<rep::Column> tabKolonnas() {
    using C = rep::Column;
    const Qt::Alignment r = Qt::AlignRight;
    return {
        C{.caption = "Artikuls", .field = "ARTIKULS", .width = 20},
        C{.caption = "Nosaukums/Sertifikāts", .field = "PreceunSertif", .width = 60, .stretch = true},
        C{.caption = "Mērv.", .field = "MERVIENIBA", .width = 10},
        C{.caption = "Iepak.", .field = "SKKASTE", .width = 12, .align = r, .mask = "#0"},
        C{.caption = "Daudz.",
          .field = "DAUDZUMS",
          .width = 15,
          .align = r,
          .mask = "#0",
          .sum = "SUMDaudzums"},
        C{.caption = "Cena", .field = "CENA", .width = 17, .align = r, .mask = "#0.000"},
        C{.caption = "Summa", .field = "SUMMA", .width = 20, .align = r, .mask = "#0.00"},
        C{.caption = "MaksMTC", .field = "CENA9", .width = 15, .align = r, .mask = "#0.00"},
        C{.caption = "Daudz./p", .field = "LITRAZA", .width = 13, .align = r, .mask = "#0"},
    };
}

} // namespace

TPrTabaka::TPrTabaka(QWidget* owner) : TPrAlkoholaPZ(owner, QStringLiteral("PrTabaka"), tabKolonnas()) {
    el("DatVardPienema")->enabled = false;
    el("QRLabel11")->caption = QStringLiteral("Saņēma____________________ Datums_____________");
}

QString TPrTabaka::CenaUnSumma() const {
    return QStringLiteral("O_PRCOUT.CENA*(1+O_PRCOUT.PIECENOJ/100) CENA, "
                          "O_PRCOUT.DAUDZUMS*O_PRCOUT.CENA*(1+O_PRCOUT.PIECENOJ/100) SUMMA");
}

QString TPrTabaka::PrecesNosaukums(db::DataSet& ds) const {
    const int k = ds.field(u"ISSERTIF").asInt();
    return ds.field(u"PRECE").asString() + QStringLiteral("//") +
           (k > 0 ? GetNotUseString(QStringLiteral("N_SERTIF"), k, QStringLiteral("GNOS")) : QString());
}

QString TPrTabaka::SutitajaLicence() const {
    return GetNotUseString(QStringLiteral("N_DEPART"), pz("ISNODALA").toInt(),
                           QStringLiteral("IZRKOMENTARS"));
}

QString TPrTabaka::SanemejaLicence() const {
    return GetNotUseString(QStringLiteral("N_KLIENT"), pz("ISKLIENT").toInt(), QStringLiteral("FREELICENC"));
}

QStringList TPrTabaka::Kontejumi() const {
    const char* savi[] = {"PREC_DEB", "PREC_KRED", "PRPVN_DEB", "PRPVN_KRED"};
    bool visi = true;
    for (const char* k : savi)
        visi = visi && !pz(k).toString().isEmpty();
    if (visi) return TPrAlkoholaPZ::Kontejumi();
    // the department's own row before the row for all departments
    db::Query q(
        GalvenaisSavienojums(),
        QStringLiteral("SELECT PARD_18_D, PARD_18_K, PARD_18_PVN FROM O_IZRKONTI WHERE VISAS_NODALAS='T' OR "
                       "ISNODALA=:NOD ORDER BY CASE WHEN ISNODALA=:NOD THEN 0 ELSE 1 END, ISN"),
        &MainFormDati->ZOVADE_DB_TRAN());
    q.setParam(u"NOD", pz("ISNODALA").toInt());
    q.open();
    auto f = [&](const char* n) { return q.eof() ? QString() : q.field(QString::fromLatin1(n)).asString(); };
    return {QStringLiteral("D-") + f("PARD_18_D") + QStringLiteral(" K-") + f("PARD_18_K"),
            QStringLiteral("D-") + f("PARD_18_D") + QStringLiteral(" K-") + f("PARD_18_PVN")};
}

QStringList TPrTabaka::Sutitajs() {
    QStringList s = TPrAlkoholaPZ::Sutitajs();
    el("lbNosutKonts2Cap")->enabled = true;
    return s;
}

void TPrTabaka::FormasDala() {
    TPrAlkoholaPZ::FormasDala();
    // the vehicle's name stands for the driver; the waybill's own driver text is not used
    el("shSoferis")->caption =
        GetNotUseString(QStringLiteral("N_MASINA"), pz("ISMASINA").toInt(), QStringLiteral("GNOS"));
    if (const int m = pz("ISMASINA").toInt(); m > 1) {
        db::Query q(GalvenaisSavienojums(),
                    QStringLiteral("SELECT GNOS, REGNR, VALSTS_NR, VADITAJS FROM N_MASINA WHERE ISN=:ISN"),
                    &MainFormDati->ZOVADE_DB_TRAN());
        q.setParam(u"ISN", m);
        q.open();
        if (!q.eof() &&
            !(q.field(u"GNOS").asString().isEmpty() && q.field(u"VALSTS_NR").asString().isEmpty()))
            el("shSoferis")->caption = q.field(u"GNOS").asString() + QStringLiteral(" Reģ.Nr.") +
                                       q.field(u"REGNR").asString() + QStringLiteral(" Auto ") +
                                       q.field(u"VALSTS_NR").asString() + QLatin1Char(' ') +
                                       q.field(u"VADITAJS").asString();
    }
    for (const char* e : {"shPVN5Label", "shPVN5Value", "shPVN12Label", "shPVN12Value"})
        el(e)->enabled = false;
}

QString TPrTabaka::PvnParaksts(double) const {
    return QStringLiteral("PVN %1% :").arg(int(MainFormDati->DEF_PVN));
}
