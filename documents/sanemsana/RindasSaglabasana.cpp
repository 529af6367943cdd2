#include "documents/sanemsana/RindasSaglabasana.h"
#include "common/data/FirmasIestatijumi.h"
#include "common/data/Lietotajs.h"
#include "common/data/MainFormDati.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/stock/Atlikumi.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/db/DbError.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "sesija/Atlikumi.h"
#include "sesija/Operacijas.h"
#include <optional>

namespace {

QString rsKarogs(const QString& f) {
    return f.trimmed().startsWith(QLatin1Char('T')) ? QStringLiteral("T") : QStringLiteral("F");
}

constexpr int kRindasMeginajumi = 3;

} // namespace

int SaglabatRindu(TMainFormDati& sesija, db::DataSet& r, const PavadzRindasGalva& g, const VecaRinda& veca,
                  const QString& lietotajaVards) {
    db::Connection& c = *r.connection();
    const bool jauna = r.state() == db::DataSet::State::Insert;
    if (!jauna && r.state() != db::DataSet::State::Edit)
        throw core::Error(QStringLiteral("Rinda nav ne jauna, ne labojama"));
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Sanemsana,
                   jauna ? Darbiba::Jauns : Darbiba::Labot);
    const QString karogs = rsKarogs(g.nelegaliz);
    const QString lietotajs = lietotajaVards;
    const QDateTime tagad = core::now();
    if (r.field(u"CENA").isNull()) r.field(u"CENA").setValue(0);
    if (r.field(u"IEVDAT").asDateTime().date() < QDate(1900, 1, 10)) r.field(u"IEVDAT").setValue(tagad);
    if (r.field(u"IEVKODS").asString().isEmpty()) r.field(u"IEVKODS").setValue(lietotajs);
    r.field(u"EDITDAT").setValue(tagad);
    r.field(u"EDITKODS").setValue(lietotajs);

    // inside a caller's save the rows it wrote before are still held: a lock conflict goes up at once
    // for the whole document to be undone and written again, never waited out here
    const bool arejaSaglabasana = c.shared().inSave();
    for (int kludas = 0, konflikti = 0;;) {
        try {
            // this loop undoes the unit and runs it again: a row held elsewhere comes straight here
            std::optional<db::RetryScope> atkartojama;
            if (!arejaSaglabasana) atkartojama.emplace();
            // each attempt is a save of its own, ended before the pause: the pause holds nothing, and
            // a pause with a save open would not wait at all
            db::SaveScope save(c);
            const int prece = r.field(u"ISPRECE").asInt();
            const double daudzums = r.field(u"DAUDZUMS").asDouble();
            const QString artikuls = r.field(u"ARTIKULS").asString();
            if (!jauna) {
                // the change list is read against the stored row, before the post
                InsertOperacijaIB(
                    sesija, QStringLiteral("L"), g.nrPavadz, QStringLiteral("O_PRECE"), g.sanem,
                    r.field(u"ISN").asInt(), artikuls,
                    [&r](const QString& kol) -> std::optional<db::Value> {
                        if (!r.hasField(kol)) return std::nullopt;
                        return r.field(kol).value();
                    },
                    prece);
            }
            // the stock rows before the post: a row another workstation holds is met while the line
            // is still unposted, so the whole unit can be tried again
            if (!jauna) ZovadeKustibaProc(c, veca.prece, g.nodala, 1, -veca.daudzums, karogs, g.sanem);
            ZovadeKustibaProc(c, prece, g.nodala, 1, daudzums, karogs, g.sanem);
            r.post();
            const int isn = r.field(u"ISN").asInt();
            if (jauna) {
                const QString kods = db::scalar<QString>(
                    c, QStringLiteral("SELECT ARTIKULS FROM N_KLPREC WHERE ISN = :ISN"), {{"ISN", prece}});
                InsertOperacijaIB(sesija, QStringLiteral("J"), g.nrPavadz, QStringLiteral("O_PRECE"), g.sanem,
                                  isn, kods, {}, prece);
                // the first receipt date, written once
                db::Query k(c, QStringLiteral("UPDATE N_KLPREC SET KONTS = :KONTS WHERE ISN = :ISN AND "
                                              "(KONTS IS NULL OR TRIM(KONTS) = '')"));
                k.setParam(u"KONTS", g.sanem.toString(QStringLiteral("yyyyMMdd")));
                k.setParam(u"ISN", prece);
                k.exec();
            }
            save.commit();
            return isn;
        } catch (const db::Error& e) {
            // a post that went through before a later step failed: the row was rolled back with it
            if (r.state() == db::DataSet::State::Browse) throw;
            if (!e.isLockConflict()) {
                if (++kludas >= kRindasMeginajumi) throw;
                continue;
            }
            // another workstation's lock is no failure of the line: tried again, never thrown raw
            if (arejaSaglabasana || ++konflikti >= rakstitaji::KonfliktaMeginajumi)
                throw rakstitaji::Konflikts(c, r.field(u"ISPRECE").asInt());
        } catch (const core::Error&) {
            if (r.state() == db::DataSet::State::Browse) throw;
            if (++kludas >= kRindasMeginajumi) throw;
            continue;
        }
        // the attempt's save is undone: the pause holds no stock row another workstation waits for
        rakstitaji::KonfliktaPauze(konflikti);
    }
}

void DzestRindas(TMainFormDati& sesija, db::Connection& c, const QList<int>& rindas,
                 const PavadzRindasGalva& g) {
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Sanemsana, Darbiba::Dzest);
    const QString karogs = rsKarogs(g.nelegaliz);
    for (const int isn : rindas) {
        int prece = 0;
        // a held stock row is waited out with the line's unit undone, then named
        rakstitaji::AtkartotPecKonflikta(
            c,
            [&] {
                db::SaveScope save(c);
                db::Query q(c, QStringLiteral("SELECT P.ISPRECE, P.DAUDZUMS, K.ARTIKULS FROM O_PRECE P LEFT "
                                              "JOIN N_KLPREC K ON K.ISN = P.ISPRECE WHERE P.ISN = :ISN"));
                q.setParam(u"ISN", isn);
                q.open();
                if (q.eof()) return;
                prece = q.field(u"ISPRECE").asInt();
                const double daudzums = q.field(u"DAUDZUMS").asDouble();
                const QString artikuls = q.field(u"ARTIKULS").asString();
                q.close();
                db::Query d(c, QStringLiteral("DELETE FROM O_PRECE WHERE ISN = :ISN"));
                d.setParam(u"ISN", isn);
                d.exec();
                InsertOperacijaIB(sesija, QStringLiteral("D"), g.nrPavadz, QStringLiteral("O_PRECE"), g.sanem,
                                  isn, artikuls, {}, prece);
                ZovadeKustibaProc(c, prece, g.nodala, 1, -daudzums, karogs, g.sanem);
                PasutijumaAtkrausana(sesija, g.klients, prece, isn, daudzums, false);
                save.commit();
            },
            [&prece] { return prece; });
    }
}

std::optional<DepozitaTara> PrecesDepozitaTara(db::Connection& c, int prece) {
    db::Query q(c,
                QStringLiteral("SELECT ISDEPOZITATARA, DEPOZITATARADAUDZUMS FROM N_KLPREC WHERE ISN = :ISN"));
    q.setParam(u"ISN", prece);
    q.open();
    if (q.eof() || q.field(0).asInt() <= 1) return std::nullopt;
    const double d = q.field(1).asDouble();
    return DepozitaTara{q.field(0).asInt(), d < 1 ? 1 : d};
}

int SaglabatDepozitaRindu(TMainFormDati& sesija, db::Connection& c, int pavadzime, const DepozitaTara& t,
                          double daudzums, const PavadzRindasGalva& g, const RindasVide& v,
                          const QString& lietotajaVards) {
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Sanemsana, Darbiba::Jauns);
    const RindasPiedavajums p = PiedavatRindu(c, t.prece, v, true);
    const double skaits = t.daudzums * daudzums;
    const QDateTime tagad = core::now();
    const QString lietotajs = lietotajaVards;
    const rakstitaji::Kolonnas k = {
        {"ISPAVADZ", pavadzime},
        {"ISPRECE", t.prece},
        {"DAUDZUMS", skaits},
        {"CENA", p.cena.value_or(0)},
        {"ATLAIDE", 0},
        {"NODOKLIS", p.nodoklis},
        {"PARD_CENA", p.pardCena.value_or(0)},
        {"VALUTA", p.valuta.value_or(QStringLiteral("EUR"))},
        {"VAL_KURSS", 1},
        {"PVN_REVERSS", p.pvnReverss},
        {"CITASIZM_TAJA_SK", 0},
        {"IEVDAT", tagad},
        {"IEVKODS", lietotajs},
        {"EDITDAT", tagad},
        {"EDITKODS", lietotajs},
    };
    int isn = 0;
    // a held stock row is waited out with the line's unit undone, then named
    rakstitaji::AtkartotPecKonflikta(
        c,
        [&] {
            for (int meginajums = 1;; ++meginajums) {
                try {
                    db::SaveScope save(c);
                    isn = rakstitaji::Ievietot(c, QStringLiteral("O_PRECE"), k);
                    ZovadeKustibaProc(c, t.prece, g.nodala, 1, skaits, rsKarogs(g.nelegaliz), g.sanem);
                    InsertOperacijaIB(sesija, QStringLiteral("J"), g.nrPavadz, QStringLiteral("O_PRECE"),
                                      g.sanem, isn, p.artikuls, {}, t.prece);
                    save.commit();
                    return;
                } catch (const db::Error& e) {
                    if (e.isLockConflict() || meginajums >= kRindasMeginajumi) throw;
                } catch (const core::Error&) {
                    if (meginajums >= kRindasMeginajumi) throw;
                }
            }
        },
        [&t] { return t.prece; });
    return isn;
}
