#include "documents/sanemsana/SanemNoPasutijumiem.h"
#include "common/rakstitaji/TO_preceTable.h"
#include "documents/sanemsana/SanemImporti.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/ui/Messages.h"

namespace {

// The goods group whose order lines are never received (null: none).
db::Value pasIzslegtaGrupa(db::Connection& c) {
    const int g = db::scalar<int>(c, QStringLiteral("SELECT FIRST 1 ISKOKMATPRECGRUP1 FROM N_ISI2"), {}, 0);
    return g ? db::Value(g) : db::Value();
}

QString pasSaite(const QString& numurs) {
    return QLatin1Char('|') + numurs.trimmed() + QLatin1Char('|');
}

} // namespace

std::vector<SanemamsPasutijums> PasutijumiSanemsanai(db::Connection& c, int klients) {
    QString saites;
    {
        db::Query q(
            c, QStringLiteral("SELECT PIESAIST_PASUT FROM O_PAVADZ WHERE ISKLIENT = :K AND PIESAIST_PASUT "
                              "IS NOT NULL"));
        q.setParam(u"K", klients);
        for (q.open(); !q.eof(); q.next())
            saites += q.field(0).asString();
    }
    db::Query q(
        c, QStringLiteral("SELECT P.ISN, P.NR_PAVADZ, P.DATUMS, SUM(L.CENA * L.DAUDZUMS), P.MARSRUTS_NO, "
                          "P.MARSRUTS_UZ, K.GNOS FROM O_PASPAV P JOIN N_MASINA M ON M.ISN = P.ISMASINA JOIN "
                          "O_PASPRC L ON L.ISPASPAV = P.ISN JOIN N_KLPREC G ON G.ISN = L.ISPRECE LEFT JOIN "
                          "N_KLIENT K ON K.ISN = P.ISKLIENT WHERE M.ISMAKSATAJS = :K AND G.ISPRGRUPA IS "
                          "DISTINCT FROM :GR GROUP BY P.ISN, P.NR_PAVADZ, P.DATUMS, P.MARSRUTS_NO, "
                          "P.MARSRUTS_UZ, K.GNOS ORDER BY P.DATUMS DESC, P.ISN DESC"));
    q.setParam(u"K", klients);
    q.setParam(u"GR", pasIzslegtaGrupa(c));
    std::vector<SanemamsPasutijums> rez;
    for (q.open(); !q.eof(); q.next()) {
        SanemamsPasutijums p;
        p.isn = q.field(0).asInt();
        p.numurs = q.field(1).asString().trimmed();
        if (saites.contains(pasSaite(p.numurs))) continue;
        p.datums = q.field(2).asDate();
        p.summa = q.field(3).asDouble();
        p.no = q.field(4).asString();
        p.uz = q.field(5).asString();
        p.pircejs = q.field(6).asString();
        rez.push_back(p);
    }
    return rez;
}

int SanemtNoPasutijumiem(db::Connection& c, int pavadzime,
                         const std::vector<SanemamsPasutijums>& pasutijumi) {
    PavadzimeDrikstPapildinat(c, pavadzime);
    if (pasutijumi.empty()) return 0;
    const db::Value grupa = pasIzslegtaGrupa(c);
    int rindas = 0;
    QString saite;
    db::SaveScope save(c);
    for (const SanemamsPasutijums& p : pasutijumi) {
        saite += pasSaite(p.numurs);
        struct PasRinda {
            int prece;
            double cena, daudzums, nodoklis;
        };
        std::vector<PasRinda> l;
        {
            db::Query q(
                c, QStringLiteral("SELECT L.ISPRECE, L.CENA, L.DAUDZUMS, L.NODOKLIS FROM O_PASPRC L JOIN "
                                  "N_KLPREC G ON G.ISN = L.ISPRECE WHERE L.ISPASPAV = :P AND G.ISPRGRUPA IS "
                                  "DISTINCT FROM :GR ORDER BY L.ISN"));
            q.setParam(u"P", p.isn);
            q.setParam(u"GR", grupa);
            for (q.open(); !q.eof(); q.next())
                l.push_back({q.field(0).asInt(), q.field(1).asDouble(), q.field(2).asDouble(),
                             q.field(3).asDouble()});
        }
        for (const PasRinda& r : l) {
            TO_preceTable w;
            w.BezKludasLoga = true;
            w.ISPAVADZ = pavadzime;
            w.ISPRECE = r.prece;
            w.CENA = r.cena;
            w.DAUDZUMS = r.daudzums;
            w.RindasNODOKLIS = r.nodoklis;
            w.OperacijuPiezimes = QStringLiteral("PasutAtlaseSummari");
            IerakstitImportaRindu(w);
            ++rindas;
        }
    }
    db::Query u(
        c, QStringLiteral("UPDATE O_PAVADZ SET PIESAIST_PASUT = COALESCE(PIESAIST_PASUT, '') || :S WHERE ISN "
                          "= :H"));
    u.setParam(u"S", saite);
    u.setParam(u"H", pavadzime);
    u.exec();
    save.commit();
    return rindas;
}

TPasutAtlaseSanemSummari* PasutAtlaseSanemSummari = nullptr;

TPasutAtlaseSanemSummari* GetPasutAtlaseSanemSummari(QWidget* owner) {
    return ui::getOrCreate(PasutAtlaseSanemSummari, owner);
}

TPasutAtlaseSanemSummari::TPasutAtlaseSanemSummari(QWidget* owner)
    : TPasutijumuAtlaseSummari(owner, QStringLiteral("TPasutAtlaseSanemSummari")) {}

void TPasutAtlaseSanemSummari::Sagatavot(db::Connection& c, int pavadzime, int klients) {
    m_c = &c;
    m_pavadzime = pavadzime;
    Rindas = 0;
    RaditPasutijumus(PasutijumiSanemsanai(c, klients));
}

bool TPasutAtlaseSanemSummari::btSaveClick() {
    if (!m_c) return false;
    try {
        Rindas = SanemtNoPasutijumiem(*m_c, m_pavadzime, Atzimeti());
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
        return false;
    }
    return true;
}
