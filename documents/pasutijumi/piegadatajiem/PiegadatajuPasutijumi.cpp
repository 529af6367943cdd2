#include "documents/pasutijumi/piegadatajiem/PiegadatajuPasutijumi.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/numbering/PavadzimjuNumuri.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/rakstitaji/TO_paspavTable.h"
#include "common/stock/Cenas.h"
#include "platform/core/Clock.h"
#include "platform/core/DayNumber.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"

namespace {

// The numbering range of orders made by the supplier ordering windows (O_PZ_NUMURI.VEIDS).
constexpr int pasutNumuruDiapazons = 4;

bool numursAiznemts(db::Connection& c, const QString& numurs) {
    return db::scalar<int>(c, QStringLiteral("SELECT FIRST 1 ISN FROM O_PASPAV WHERE NR_PAVADZ = :NR"),
                           {{"NR", numurs}}, 0) != 0;
}

PiegKluda kontrole(db::Connection& c, const PiegJaunsPasutijums& j) {
    if (j.klients == 0) return {1, "IzrakstitVisu", "btIzrakstitClick1", "Nav izvēlēts klients !!!"};
    if (j.nodala == 0) return {2, "Parcenosana", "BtSaveClick3", "Nav ievadīta nodaļa/noliktava !!!"};
    if (j.agents == 0) return {3, "PasutPiegArStatistiku", "btNewPasutClick1", "Nav ievadīts aģents !!!"};
    if (j.parbauditPirceju &&
        db::scalar<QString>(c, QStringLiteral("SELECT PIRCEJS FROM N_KLIENT WHERE ISN = :ISN"),
                            {{"ISN", j.klients}})
                .trimmed() == QLatin1String("T"))
        return {4, "PasutPiegNoMinimuma", "btNewPasutClick1",
                "Pircējs nevar izdarīt pasūtījumu PIEGĀDĀTĀJAM !!!"};
    if (!DienaNavBloketa(c, j.datums))
        return {5, "Parcenosana", "BtEditClick", "Datums ir bloķēts, labošanu izdarīt nedrīkst !!!"};
    if (!IrSaraksta(j.lietotajaNodalas, j.nodala))
        return {6, "Parcenosana", "BtSaveClick6", "Jums ir aizliegts strādāt ar šo nodaļu !!!"};
    return {};
}

} // namespace

std::vector<PasutNrVienums> PiegPasutNrSaraksts(db::Connection& c, int klients) {
    std::vector<PasutNrVienums> r;
    db::Query q(c, QStringLiteral("SELECT ISN, NR_PAVADZ, DATUMS FROM O_PASPAV WHERE ISKLIENT = :K "
                                  "ORDER BY DATUMS DESCENDING, ISN DESCENDING"));
    q.setParam(u"K", klients);
    for (q.open(); !q.eof(); q.next()) {
        const int isn = q.field(0).asInt();
        r.push_back({isn, QString::number(isn) + QStringLiteral("| ") + core::dateText(q.field(2).asDate()) +
                              QStringLiteral(" Nr: ") + q.field(1).asString()});
    }
    return r;
}

int PiegPasutNrAtslega(const QString& teksts) {
    const qsizetype i = teksts.indexOf(QLatin1Char('|'));
    if (i <= 0) return 0;
    bool ok = false;
    const int k = teksts.left(i).trimmed().toInt(&ok);
    return ok && k > 0 ? k : 0;
}

QString PiegNemtNumuru(db::Connection& c, int no) {
    // another workstation taking a number holds this row until its order is committed
    SlegtNumuruDiapazonu(
        c, pasutNumuruDiapazons, QStringLiteral(""),
        QStringLiteral("Pasūtījuma numuru šobrīd piešķir cita darba vieta, mēģiniet vēlreiz !!!"));
    int n = no;
    while (numursAiznemts(c, QString::number(n)))
        ++n;
    return QString::number(n);
}

PiegJaunsRezultats PiegIzveidotPasutijumu(db::Connection& c, const Lietotajs& lietotajs,
                                          const PiegJaunsPasutijums& j, int& tekPZNr) {
    PrasitTiesibas(lietotajs, RakstitajaVeids::Pasutijumi, Darbiba::Jauns);
    PiegJaunsRezultats r;
    r.kluda = kontrole(c, j);
    if (r.kluda) return r;
    int n = tekPZNr;
    rakstitaji::AtkartotPecKonflikta(c, [&] {
        db::SaveScope save(c);
        r.numurs = PiegNemtNumuru(c, tekPZNr);
        n = r.numurs.toInt();
        if (j.arRakstitaju) {
            TO_paspavTable w(c, lietotajs);
            w.ISKLIENT = j.klients;
            w.ISAGENTS = j.agents;
            w.ISNODALA = j.nodala;
            w.DATUMS = j.datums;
            w.NR_PAVADZ = r.numurs;
            w.PIEGADPIRCEJS = 1;
            w.OperacijuPiezimes = j.piezimes;
            w.O_PASPAVInsert();
            w.Saglabat();
            r.isn = w.ISPASPAV;
        } else {
            r.isn = int(db::insertReturning(
                c,
                QStringLiteral(
                    "INSERT INTO O_PASPAV (PIEGADPIRCEJS, ISAGENTS, ISNODALA, DATUMS, NR_PAVADZ, ISKLIENT, "
                    "ISAPMAKSVEIDS, NELEGALIZ, ATKR_FLAG) VALUES (1, :A, :N, :D, :NR, :K, 1, 'F', 0) "
                    "RETURNING ISN"),
                {{"A", j.agents}, {"N", j.nodala}, {"D", j.datums}, {"NR", r.numurs}, {"K", j.klients}}));
            InsertOperacijaIB(c, lietotajs.LietotajaVards, QStringLiteral("J"), r.numurs,
                              QStringLiteral("O_PASPAV"), j.datums, r.isn, {});
        }
        save.commit();
    });
    tekPZNr = n + 1;
    return r;
}

void PiegPievienotArRakstitaju(db::Connection& c, const Lietotajs& lietotajs, int pasutijums, int prece,
                               double cena, double daudzums) {
    TO_paspavTable w(c, lietotajs);
    w.ISPASPAV = pasutijums;
    w.ISPRECE = prece;
    w.CENA = cena;
    w.DAUDZUMS = daudzums;
    w.APSTIPRIN_DAUDZ = daudzums;
    w.O_PASPRCInsert();
    w.Saglabat();
}

int PiegPievienotRindu(db::Connection& c, const Lietotajs& l, const PiegRinda& r) {
    PrasitTiesibas(l, RakstitajaVeids::Pasutijumi, Darbiba::Jauns);
    db::SaveScope save(c);
    const int isn = int(db::insertReturning(
        c,
        QStringLiteral(
            "INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, ISSERTIF, VAL_KURSS, CENA, DAUDZUMS, APSTIPRIN_DAUDZ, "
            "NODOKLIS, ATLAIDE, ATKR_DAUDZ, VALUTA, ARTIKULA_NR) VALUES (:H, :P, 1, :K, :C, :Q, :Q, :N, 0, "
            "0, :V, :A) RETURNING ISN"),
        {{"H", r.pasutijums},
         {"P", r.prece},
         {"K", ValutasKurss(c, r.valuta, core::today())},
         {"C", r.cenaArPVN / (1 + r.nodoklis / 100)},
         {"Q", r.daudzums},
         {"N", r.nodoklis},
         {"V", r.valuta},
         {"A", r.artikulaNr}}));
    save.commit();
    return isn;
}

void PiegSaglabatRindu(db::Connection& c, const Lietotajs& l, int isn, double apstiprinDaudz, double cena,
                       int artikulaNr) {
    PrasitTiesibas(l, RakstitajaVeids::Pasutijumi, Darbiba::Labot);
    db::SaveScope save(c);
    db::Query q(c, QStringLiteral("UPDATE O_PASPRC SET APSTIPRIN_DAUDZ = :Q, DAUDZUMS = :Q, CENA = :C, "
                                  "ARTIKULA_NR = :A WHERE ISN = :ISN"));
    q.setParams({{"Q", apstiprinDaudz}, {"C", cena}, {"A", artikulaNr}, {"ISN", isn}});
    q.exec();
    save.commit();
}

void PiegDzestRindu(db::Connection& c, const Lietotajs& l, int isn) {
    PrasitTiesibas(l, RakstitajaVeids::Pasutijumi, Darbiba::Dzest);
    db::SaveScope save(c);
    db::Query q(c, QStringLiteral("DELETE FROM O_PASPRC WHERE ISN = :ISN"));
    q.setParam(u"ISN", isn);
    q.exec();
    save.commit();
}

QString PiegPasutijumaSumma(db::Connection& c, int pasutijums) {
    return core::format(u"%10.2f", {db::scalar<double>(c,
                                                       QStringLiteral("SELECT KOPSUMMA FROM O_PASPAV WHERE "
                                                                      "ISN = :ISPASPAV"),
                                                       {{"ISPASPAV", pasutijums}}, 0.0)});
}

QString PiegRinduSql() {
    return QStringLiteral(
        "SELECT O_PASPRC.ISN, N_KLPREC.GNOS, N_KLPREC.ARTIKULS, O_PASPRC.APSTIPRIN_DAUDZ, "
        "O_PASPRC.CENA, O_PASPRC.ARTIKULA_NR, O_PASPRC.ISPRECE, O_PASPRC.DAUDZUMS FROM O_PASPRC "
        "JOIN N_KLPREC ON O_PASPRC.ISPRECE = N_KLPREC.ISN WHERE O_PASPRC.ISPASPAV = :ISPASPAV "
        "ORDER BY O_PASPRC.ISN");
}

QString PiegRindasArtikuls(db::Connection& c, int prece, int artikulaNr) {
    // the column name comes from this fixed list only
    static const char* const kolonnas[] = {"ARTIKULS",  "ARTIKULS",  "ARTIKULS2", "ARTIKULS3",
                                           "ARTIKULS4", "ARTIKULS5", "ARTIKULS6", "ARTIKULS7"};
    const int i = artikulaNr >= 2 && artikulaNr <= 7 ? artikulaNr : 0;
    return db::scalar<QString>(
        c, QStringLiteral("SELECT %1 FROM N_KLPREC WHERE ISN = :ISN").arg(QLatin1String(kolonnas[i])),
        {{"ISN", prece}});
}

void PiegPasutijumaRindas::write(Record& rec, const Record& old, bool inserting) {
    (void)old;
    // lines come only from the goods list: a typed new row has no goods
    if (inserting) throw core::Error(QStringLiteral("Rindas pievieno no preču saraksta !!!"));
    auto v = [&](const char* lauks) { return rec[size_t(fieldIndex(QString::fromLatin1(lauks)))]; };
    PiegSaglabatRindu(*connection(), m_lietotajs, v("ISN").toInt(), v("APSTIPRIN_DAUDZ").toDouble(),
                      v("CENA").toDouble(), v("ARTIKULA_NR").toInt());
    rec[size_t(fieldIndex(u"DAUDZUMS"))] = v("APSTIPRIN_DAUDZ");
}

void PiegPasutijumaRindas::erase(const Record& rec) {
    PiegDzestRindu(*connection(), m_lietotajs, rec[size_t(fieldIndex(u"ISN"))].toInt());
}
