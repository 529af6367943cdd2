/*
 * Brings clients, structural units, bank accounts, Omniva's client list and discounts into the
 * database, each import in its own transaction. The file-reading entry points check the user's
 * right before the file is opened; for clients, units and discounts they then pass the table to a
 * function that works without a file. Those three commit in batches through KiPartijas, can be
 * stopped, and report or count a refused row and go on. The account and Omniva imports commit once
 * at the end, so an exception undoes them whole. KiVaicajumi keeps the repeated statements
 * prepared, and zero stands for a key that was not found.
 */
#include "Klasifikatori/klienti/KlientuImports.h"
#include "Klasifikatori/klienti/KlientuImportaLauki.h"
#include "Klasifikatori/koki/KlientuGrupSarForm.h"
#include "Klasifikatori/koki/KokaDati.h"
#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/FileLimits.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Condition.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/office/SheetReader.h"
#include <QDate>
#include <QFile>
#include <map>
#include <memory>
#include <optional>

namespace {

// The statements of one import in its own transaction, each prepared once: a sheet of thousands of
// rows repeats the same few.
class KiVaicajumi {
public:
    KiVaicajumi(db::Connection& c, db::Transaction& tr) : m_c(c), m_tr(tr) {}
    // Finds the query by its exact SQL text and prepares it at first use. The reference stays
    // valid while the map grows, because the map holds pointers. Two uses of the same text share
    // one query with its parameters and cursor, so finish with one before starting the next.
    db::Query& operator()(const QString& sql) {
        std::unique_ptr<db::Query>& q = m_vaicajumi[sql];
        if (!q) q = std::make_unique<db::Query>(m_c, sql, &m_tr);
        return *q;
    }

private:
    // The connection and the transaction are borrowed. The imports declare the transaction before
    // this object, so the prepared queries are destroyed before the transaction they run in.
    db::Connection& m_c;
    db::Transaction& m_tr;
    std::map<QString, std::unique_ptr<db::Query>> m_vaicajumi;
};

// Returns the first field of the first row, or 0 when there is none; callers test for 0 as not
// found. The query is closed so that the same prepared statement can be opened again for the next
// row.
qint64 kiAtslega(KiVaicajumi& v, const QString& sql, const db::Params& p) {
    db::Query& q = v(sql);
    q.setParams(p);
    q.open();
    const qint64 k = q.eof() ? 0 : q.field(0).asInt64();
    q.close();
    return k;
}

// Inserts the row by `ievietot` and returns its key (in the import's own transaction, so a row given up
// goes with it).
qint64 kiIevietot(KiVaicajumi& v, const QString& ievietot, const db::Params& p) {
    // RETURNING hands back the key the database gave, so no second query is needed and a trigger
    // or generator stays the database's affair.
    db::Query& q = v(ievietot + QStringLiteral(" RETURNING ISN"));
    q.setParams(p);
    q.exec();
    const qint64 k = q.field(0).asInt64();
    q.close();
    return k;
}

// A bank is the same only when both name and code agree. Both are cut to 60 and 30 characters
// before the search as well as the insert; otherwise a long name would be stored cut, not be found
// on the next row, and be added again.
qint64 kiBanka(KiVaicajumi& v, const Lietotajs& l, const QString& nosaukums, const QString& kods) {
    const QString sel = QStringLiteral("SELECT FIRST 1 ISN FROM N_BANKA WHERE GNOS=:G AND KODS=:K");
    const db::Params p{{"G", nosaukums.left(60)}, {"K", kods.left(30)}};
    if (const qint64 k = kiAtslega(v, sel, p)) return k;
    // a bank the firm does not have is a bank's card, under the banks' right
    PrasitTiesibas(l, RakstitajaVeids::Bankas, Darbiba::Jauns);
    return kiIevietot(v, QStringLiteral("INSERT INTO N_BANKA (GNOS, KODS) VALUES (:G, :K)"), p);
}

// Commits every 500 rows counted from 2 for the header, as the import always did. A stop asked
// before a row undoes the running batch; the rows of the batches before it stay.
class KiPartijas {
public:
    // The transaction must already be started, because the first batch's scope is opened on it
    // here.
    KiPartijas(db::Transaction& tr, ui::IProgress& progress, int rindas) : m_tr(tr), m_progress(progress) {
        m_save.emplace(tr);
        progress.setRange(rindas);
    }
    // Before each row: true when the clerk asked to stop.
    bool apturets() {
        m_progress.step();
        return m_progress.cancelled();
    }
    // Call it once for each row read, refused rows included, since the saved count is derived from
    // it. The count starts at 2, so the first commit comes after 498 rows; with 3 of them refused,
    // 500 - 2 - 3 gives 495 rows saved.
    void rinda(int nepievienoti) {
        if (++m_skaits % 500 == 0) {
            m_save->commit();
            m_saglabatas = m_skaits - 2 - nepievienoti;
            // Opens the scope of the next batch. Without it the rows that follow would have no
            // scope to commit or undo.
            m_save.emplace(m_tr);
        }
    }
    // Ten rows read with two refused leave m_skaits at 12, so the result is 2 not added and 8
    // added. The last, incomplete batch is committed here.
    KlientuImportaRezultats beigas(int nepievienoti) {
        m_save->commit();
        return {nepievienoti, m_skaits - 2 - nepievienoti, false};
    }
    // Dropping the scope without commit undoes the running batch. The saved count is therefore the
    // one noted at the last commit, while the refused count covers the rows read so far.
    KlientuImportaRezultats partraukts(int nepievienoti) {
        m_save.reset();
        return {nepievienoti, m_saglabatas, true};
    }
    // Called in the handler of a refusal: it ends the import as a stop does, the running batch undone;
    // with batches kept the refusal says how many rows stay, else it goes on as it is.
    [[noreturn]] void atteikts(const TiesibuAtteikums& e) {
        // The undo comes before either throw. The bare throw passes on the exception now being
        // handled, which is why this may be called just from inside a catch block.
        m_save.reset();
        if (m_saglabatas == 0) throw;
        throw KlientuImportaAtteikums(e.message(), m_saglabatas);
    }

private:
    db::Transaction& m_tr;
    ui::IProgress& m_progress;
    // Optional, so that a batch can be ended and a new one begun within the life of one object.
    std::optional<db::SaveScope> m_save;
    int m_skaits = 2;
    int m_saglabatas = 0;
};

// Failure to read the sheet leaves as an exception carrying the reader's own text, so a caller
// that gets a table can go on without a further check.
office::SheetTable kiLapa(const QString& fails) {
    office::SheetTable t;
    QString kl;
    if (!office::SheetReader::readSheet(fails, QString(), t, &kl)) throw core::Error(kl);
    return t;
}

} // namespace

// For each row it finds the client, turns names into keys, then updates or inserts. Mode 1 finds
// the client by REGNR, and another mode goes by ISN. Database errors stay with their row, while a
// refused right to add a bank, group or agent ends the import through KiPartijas.
KlientuImportaRezultats KlientiNoTabulas(db::Connection& c, const Lietotajs& l, const office::SheetTable& t,
                                         int rezims, const ImportaRindasKluda& kluda,
                                         ui::IProgress& progress) {
    PrasitTiesibas(l, RakstitajaVeids::Klienti, Darbiba::Jauns);
    const QString& lietotajs = l.LietotajaVards;
    // The list comes from the database itself. Sheet headers go into the SQL text as column names,
    // and it is this list that decides which of them may.
    const db::ColumnList kolonnas = db::ColumnList::ofTable(c, QStringLiteral("N_KLIENT"));
    db::Transaction tr(c);
    // The order matters: the transaction is started, then the statement cache is bound to it, then
    // the first batch is opened on it.
    tr.start();
    KiVaicajumi sag(c, tr);
    KiPartijas partijas(tr, progress, int(t.rows.size()));
    // The field loop below has its own variable l, which hides the parameter; this second name
    // keeps the user reachable there.
    const Lietotajs& importetajs = l;
    // a missing group is a client group's card, under the client groups' right
    const KokaVeids klGrupas = KlientuGrupuKoks();
    // a row of a client the firm has changes its card: it needs the edit right, a new one the new
    const bool labot = VarRakstit(l, RakstitajaVeids::Klienti, Darbiba::Labot);
    int nepievienoti = 0;
    try {
        for (const QVector<QVariant>& r : t.rows) {
            // The first row with an empty first cell ends the sheet, and rows below it are not
            // read.
            if (r.isEmpty() || KlientuImportaTeksts(r.value(0)).isEmpty()) break;
            if (partijas.apturets()) return partijas.partraukts(nepievienoti);
            const KlientaRinda rinda = KlientaRindaNoSunam(t.fieldNames, r, kolonnas, rezims);
            const QString &vards = rinda.vards, &regnr = rinda.regnr, &isn = rinda.isn,
                          &nezinama = rinda.nezinama;
            // mode 2 with no key matches no client
            const qint64 atrasts =
                rezims == 1
                    ? kiAtslega(sag, QStringLiteral("SELECT FIRST 1 ISN FROM N_KLIENT WHERE REGNR=:R"),
                                {{"R", regnr}})
                    : (isn.toLongLong() > 0
                           ? kiAtslega(sag, QStringLiteral("SELECT ISN FROM N_KLIENT WHERE ISN=:I"),
                                       {{"I", isn.toLongLong()}})
                           : 0);
            // Set when the row's client exists and the user may not edit clients; the row is then
            // reported, not written.
            const bool atteikts = atrasts && !labot;
            QStringList nos;
            std::vector<db::Value> vert;
            // names become keys only for a row that will be written: a refused row adds no group or agent
            for (const KlientaLauks& l : rinda.lauki) {
                if (!nezinama.isEmpty() || atteikts) break;
                QString v = l.vertiba;
                if (l.veids == KlientaLauks::GrupasVards) {
                    // The lookup runs in the import's transaction, so it also sees groups added by
                    // earlier rows. Ten rows naming the same new group add it once.
                    qint64 grupa = kiAtslega(
                        sag, QStringLiteral("SELECT FIRST 1 ISN FROM N_KLGRUP WHERE GNOS=:G"), {{"G", v}});
                    // a missing group is added as the group tree adds one, in the import's transaction
                    if (grupa == 0) grupa = KokaJaunsIeraksts(c, importetajs, klGrupas, 0, v, &tr);
                    v = QString::number(grupa);
                } else if (l.veids == KlientaLauks::Banka) {
                    v = QString::number(kiBanka(sag, importetajs, l.bankasNosaukums, v));
                } else if (l.veids == KlientaLauks::AgentaVards) {
                    qint64 agents = kiAtslega(
                        sag, QStringLiteral("SELECT FIRST 1 ISN FROM N_AGENTS WHERE GNOS=:G"), {{"G", v}});
                    // a new agent is an agent's card: it asks the agents' right, a found one asks nothing
                    if (agents == 0) {
                        // Asked at the moment an agent is really missing. The refusal leaves the
                        // row loop and is handled by the outer catch, not counted as one bad row.
                        PrasitTiesibas(importetajs, RakstitajaVeids::Agenti, Darbiba::Jauns);
                        agents = kiIevietot(sag, QStringLiteral("INSERT INTO N_AGENTS (GNOS) VALUES (:G)"),
                                            {{"G", v}});
                    }
                    v = QString::number(agents);
                }
                // nos and vert grow together: the name at position j belongs to the value at
                // position j, and the parameter loops below rely on that.
                nos << l.kolonna;
                vert.emplace_back(v);
            }
            // Reports a row and counts it as not added. The message names the client on its first
            // line and gives the reason on the second; jauns chooses between the wording for a new
            // client and for an existing one.
            auto zina = [&](bool jauns, const QString& db) {
                const QString teksts = jauns ? QStringLiteral("Neizdevās pievienot klientu : ")
                                             : QStringLiteral("Neizdevās pievienot : ");
                kluda(TranslateLine(QStringLiteral("Tn_klprec"), QStringLiteral("ImportsnoXLSfaila2ClickM2"),
                                    teksts) +
                      vards + QLatin1Char('\n') + db);
                ++nepievienoti;
            };
            // An unknown column is tested first, so such a row is reported even if the edit right
            // is missing too. In both cases the field loop has stopped early and left nothing to
            // write.
            if (!nezinama.isEmpty()) {
                zina(atrasts == 0, QStringLiteral("Nezināma kolonna: ") + nezinama);
            } else if (atteikts) {
                zina(false, AtteikumaZina(RakstitajaVeids::Klienti, Darbiba::Labot));
            } else if (atrasts) {
                const QString atslega = rezims == 1 ? regnr : isn;
                // The update selects by the key's text and not by the key found, so an empty REGNR
                // would reach each client stored with an empty one. A row without columns to set
                // would make a broken statement.
                if (!nos.isEmpty() && !atslega.isEmpty()) {
                    QStringList set;
                    // Columns GNOS and ADRESE give GNOS=:GNOS,ADRESE=:ADRESE, so each column name
                    // serves as its own parameter name. Rows filled in the same columns produce
                    // the same text and share a prepared query.
                    for (const QString& n : nos)
                        set << n + QStringLiteral("=:") + n;
                    db::Query& q =
                        sag(QStringLiteral("UPDATE N_KLIENT SET %1, EDITDAT=:ZD, EDITKODS=:ZK WHERE %2")
                                .arg(set.join(QLatin1Char(',')),
                                     rezims == 1 ? QStringLiteral("REGNR=:ZA") : QStringLiteral("ISN=:ZA")));
                    for (size_t j = 0; j < vert.size(); ++j)
                        q.setParam(nos.at(int(j)), vert[j]);
                    q.setParam(u"ZD", core::now());
                    q.setParam(u"ZK", lietotajs);
                    // REGNR is compared as text and ISN as a number, so the parameter takes the
                    // type of its column.
                    q.setParam(u"ZA", rezims == 1 ? db::Value(atslega) : db::Value(atslega.toLongLong()));
                    // A database refusal of one client is reported and the loop goes on. The rows
                    // written before it in the batch are kept.
                    try {
                        q.exec();
                    } catch (const db::Error& e) {
                        zina(false, QString::fromUtf8(e.what()));
                    }
                }
            } else if (!nos.isEmpty()) {
                // New clients need a group and a SPECPVNLIKME, so 1 and -1 are filled in when the
                // sheet gives none. The update branch does not do this, so an existing client's
                // values are left alone. The names go to n and the values to vert in the same
                // order, which keeps the pairs matched.
                QStringList n = nos;
                if (!n.contains(QLatin1String("ISKLGRUPA"))) {
                    n << QStringLiteral("ISKLGRUPA");
                    vert.emplace_back(1);
                }
                if (!n.contains(QLatin1String("SPECPVNLIKME"))) {
                    n << QStringLiteral("SPECPVNLIKME");
                    vert.emplace_back(-1);
                }
                QStringList p;
                for (const QString& x : n)
                    p << QLatin1Char(':') + x;
                db::Query& q =
                    sag(QStringLiteral("INSERT INTO N_KLIENT (%1, IEVDAT, IEVKODS, EDITDAT, EDITKODS) VALUES "
                                       "(%2, :ZD, :ZK, :ZD, :ZK)")
                            .arg(n.join(QLatin1Char(',')), p.join(QLatin1Char(','))));
                for (int j = 0; j < n.size(); ++j)
                    q.setParam(n.at(j), vert[size_t(j)]);
                // The time and the user each stand twice in the statement, since a new client's
                // entry and edit stamps begin equal.
                q.setParam(u"ZD", core::now());
                q.setParam(u"ZK", lietotajs);
                try {
                    q.exec();
                } catch (const db::Error& e) {
                    zina(true, QString::fromUtf8(e.what()));
                }
            }
            // Reached by refused rows as well as written ones, as the count in KiPartijas
            // requires.
            partijas.rinda(nepievienoti);
        }
    } catch (const TiesibuAtteikums& e) {
        // a new agent, bank or group refused: the batches committed before it stay
        partijas.atteikts(e);
    }
    return partijas.beigas(nepievienoti);
}

KlientuImportaRezultats KlientiNoXLS(db::Connection& c, const Lietotajs& l, const QString& fails, int rezims,
                                     const ImportaRindasKluda& kluda, ui::IProgress& progress) {
    // refused before the file is read
    PrasitTiesibas(l, RakstitajaVeids::Klienti, Darbiba::Jauns);
    return KlientiNoTabulas(c, l, kiLapa(fails), rezims, kluda, progress);
}

// Works like the client import, with two differences: the sheet names the owner by REGNR, which is
// turned into ISKLIENT, and mode 1 finds a unit by owner and name together. Mode 2 finds it by
// ISN.
KlientuImportaRezultats StrukturvienibasNoTabulas(db::Connection& c, const Lietotajs& l,
                                                  const office::SheetTable& t, int rezims,
                                                  const ImportaRindasKluda& kluda, ui::IProgress& progress) {
    PrasitTiesibas(l, RakstitajaVeids::Strukturvienibas, Darbiba::Jauns);
    const db::ColumnList kolonnas = db::ColumnList::ofTable(c, QStringLiteral("N_KL_STRV"));
    static const QStringList neraksta = {"ISN", "IEVDAT", "IEVKODS", "EDITDAT", "EDITKODS"};
    db::Transaction tr(c);
    tr.start();
    KiVaicajumi sag(c, tr);
    KiPartijas partijas(tr, progress, int(t.rows.size()));
    int nepievienoti = 0;
    for (const QVector<QVariant>& r : t.rows) {
        if (r.isEmpty() || KlientuImportaTeksts(r.value(0)).isEmpty()) break;
        if (partijas.apturets()) return partijas.partraukts(nepievienoti);
        QStringList nos;
        std::vector<db::Value> vert;
        QString vards, nezinama;
        qint64 isn = 0, klients = 0;
        bool nezinamsKlients = false;
        for (int i = 0; i < t.fieldNames.size(); ++i) {
            QString k = t.fieldNames.at(i).trimmed().toUpper();
            QString v = KlientuImportaTeksts(r.value(i));
            // Two apostrophes are replaced first, so 5'' becomes 5 with one double quote. In the
            // other order it would end with two. A single apostrophe then becomes a double quote
            // as well.
            v.replace(QStringLiteral("''"), QStringLiteral("\""))
                .replace(QLatin1Char('\''), QLatin1Char('"'));
            // Text that is no number and negative numbers both give 0, which the tests below treat
            // as no key.
            if (k == QLatin1String("ISN")) isn = qMax<qint64>(0, v.trimmed().toLongLong());
            if (k == QLatin1String("REGNR")) {
                // Renamed before the column check, so the found key is written under ISKLIENT, a
                // column the unit table has, and REGNR itself is not looked for there.
                k = QStringLiteral("ISKLIENT");
                klients = kiAtslega(sag, QStringLiteral("SELECT FIRST 1 ISN FROM N_KLIENT WHERE REGNR=:R"),
                                    {{"R", v}});
                nezinamsKlients = klients == 0;
                // An unknown number falls back to client 1. The tests for klients > 1 below then
                // keep the row from being inserted or updated in mode 1, and nezinamsKlients
                // remembers the fallback for mode 2.
                if (!klients) klients = 1;
                v = QString::number(klients);
            }
            if (k == QLatin1String("GNOS")) vards = v;
            if (v.isEmpty() || neraksta.contains(k)) continue;
            if (!kolonnas.contains(k)) {
                // Remembered, not reported at once: the message is given when the row would
                // otherwise have been written.
                nezinama = k;
                continue;
            }
            if (nos.contains(k)) continue;
            nos << k;
            vert.emplace_back(v);
        }
        const qint64 atrasts =
            rezims == 1
                ? kiAtslega(sag,
                            QStringLiteral("SELECT FIRST 1 ISN FROM N_KL_STRV WHERE ISKLIENT=:K AND GNOS=:G"),
                            {{"K", klients}, {"G", vards}})
                : (isn > 0 ? kiAtslega(sag, QStringLiteral("SELECT ISN FROM N_KL_STRV WHERE ISN=:I"),
                                       {{"I", isn}})
                           : 0);
        // an unknown registration number never moves a unit to the default client
        if (rezims == 2 && nezinamsKlients) {
            const int i = int(nos.indexOf(QStringLiteral("ISKLIENT")));
            if (i >= 0) {
                // Name and value are removed at the same position; removing just one would shift
                // the later values to the wrong columns. The unit's other columns are still
                // updated.
                nos.removeAt(i);
                vert.erase(vert.begin() + i);
            }
        }
        QString sql;
        if (atrasts) {
            // Mode 1 needs a unit name and a client key above 1, because its WHERE uses both. Mode
            // 2 needs a positive ISN.
            if (!nos.isEmpty() && (rezims == 1 ? !vards.isEmpty() && klients > 1 : isn > 0)) {
                QStringList set;
                for (const QString& n : nos)
                    set << n + QStringLiteral("=:") + n;
                // The keys in WHERE have parameter names of their own, since ISKLIENT and GNOS can
                // also stand in SET under their column names.
                sql = QStringLiteral("UPDATE N_KL_STRV SET %1 WHERE %2")
                          .arg(set.join(QLatin1Char(',')), rezims == 1
                                                               ? QStringLiteral("ISKLIENT=:ZK AND GNOS=:ZG")
                                                               : QStringLiteral("ISN=:ZI"));
            }
        } else if (!nos.isEmpty() && klients > 1) {
            // Reached in both modes when no unit was found. The sheet's ISN is not among the
            // columns, so in mode 2 a unit with an unmatched ISN is added under a key the database
            // gives.
            QStringList p;
            for (const QString& x : nos)
                p << QLatin1Char(':') + x;
            sql = QStringLiteral("INSERT INTO N_KL_STRV (%1) VALUES (%2)")
                      .arg(nos.join(QLatin1Char(',')), p.join(QLatin1Char(',')));
        }
        auto zina = [&](const QString& db) {
            kluda(TranslateLine(QStringLiteral("Tn_klprec"), QStringLiteral("ImportsnoXLSfaila2ClickM2"),
                                QStringLiteral("Neizdevās pievienot !!!")) +
                  QLatin1Char('\n') + db);
            ++nepievienoti;
        };
        if (!nezinama.isEmpty() && !sql.isEmpty()) {
            zina(QStringLiteral("Nezināma kolonna: ") + nezinama);
        } else if (!sql.isEmpty()) {
            db::Query q(c, sql, &tr);
            for (int j = 0; j < nos.size(); ++j)
                q.setParam(nos.at(j), vert[size_t(j)]);
            // The mode 1 update carries :ZK and :ZG in its WHERE and the mode 2 update carries
            // :ZI; the statement's text tells which keys are still to be set.
            if (sql.contains(QLatin1String(":ZK"))) {
                q.setParam(u"ZK", klients);
                q.setParam(u"ZG", vards);
            }
            if (sql.contains(QLatin1String(":ZI"))) q.setParam(u"ZI", isn);
            try {
                q.exec();
            } catch (const db::Error& e) {
                // The failed row is reported and counted, and the loop goes on with the next one.
                zina(QString::fromUtf8(e.what()));
            }
        }
        partijas.rinda(nepievienoti);
    }
    return partijas.beigas(nepievienoti);
}

KlientuImportaRezultats StrukturvienibasNoXLS(db::Connection& c, const Lietotajs& l, const QString& fails,
                                              int rezims, const ImportaRindasKluda& kluda,
                                              ui::IProgress& progress) {
    // Asked here as well as in the table function, so a user without the right is refused before
    // the file is read.
    PrasitTiesibas(l, RakstitajaVeids::Strukturvienibas, Darbiba::Jauns);
    return StrukturvienibasNoTabulas(c, l, kiLapa(fails), rezims, kluda, progress);
}

// Adds bank accounts to clients found by IDKODS and creates no clients. The whole file is one unit
// of work: an exception on a row undoes the rows before it too. A bank that is missing also needs
// the right to add banks.
void KlientuKontiNoXLS(db::Connection& c, const Lietotajs& l, const QString& fails, ui::IProgress& progress) {
    PrasitTiesibas(l, RakstitajaVeids::Klienti, Darbiba::Labot);
    const office::SheetTable t = kiLapa(fails);
    const int iKods = t.fieldIndex(QStringLiteral("IDKODS")), iKonts = t.fieldIndex(QStringLiteral("KONTS")),
              iBKods = t.fieldIndex(QStringLiteral("ISBANKA_KODS")),
              iBanka = t.fieldIndex(QStringLiteral("ISBANKA"));
    // The four columns are checked before the transaction starts. A missing one is named in the
    // error, instead of being read as empty cells further on.
    for (const auto& [i, n] : {std::pair{iKods, "IDKODS"}, std::pair{iKonts, "KONTS"},
                               std::pair{iBKods, "ISBANKA_KODS"}, std::pair{iBanka, "ISBANKA"}})
        if (i < 0) throw core::Error(QStringLiteral("Failā nav kolonnas %1").arg(QLatin1String(n)));
    db::Transaction tr(c);
    tr.start();
    KiVaicajumi sag(c, tr);
    db::SaveScope save(tr);
    progress.setRange(int(t.rows.size()));
    for (const QVector<QVariant>& r : t.rows) {
        progress.tick();
        const QString kods = KlientuImportaTeksts(r.value(iKods));
        if (kods.isEmpty()) break;
        db::Query q(c, QStringLiteral("SELECT FIRST 1 ISN, KONTS, PAPILDKONTI FROM N_KLIENT WHERE IDKODS=:K"),
                    &tr);
        q.setParam(u"K", kods);
        q.open();
        // A code that matches no client is passed over and the rest of the file is still read.
        if (q.eof()) continue;
        const qint64 klients = q.field(0).asInt64();
        const QString konts = q.field(1).asString();
        const QString papild = q.field(2).asString();
        q.close();
        const QString jauns = KlientuImportaTeksts(r.value(iKonts));
        // No new account, or the one that is already the client's main account, leaves the row
        // without effect.
        if (jauns.isEmpty() || konts == jauns) continue;
        // whole entries "|bank:account|", not any text that happens to contain the account
        bool ir = false;
        // The stored text |3:ACC1||5:ACC2| splits into 3:ACC1 and 5:ACC2, the empty part between
        // the bars being skipped. Comparing what follows the first colon means that ACC does not
        // match ACC1.
        for (const QString& ieraksts : papild.split(QLatin1Char('|'), Qt::SkipEmptyParts))
            if (ieraksts.section(QLatin1Char(':'), 1) == jauns) ir = true;
        if (ir) continue;
        // Looked up after the tests above, so a row that changes nothing does not add a bank
        // either.
        const qint64 banka =
            kiBanka(sag, l, KlientuImportaTeksts(r.value(iBanka)), KlientuImportaTeksts(r.value(iBKods)));
        db::Query u(c, &tr);
        // A client without a main account gets this one as main, together with its bank. Otherwise
        // the main account stays and the new one joins the additional accounts.
        if (konts.isEmpty()) {
            u.setSql(QStringLiteral("UPDATE N_KLIENT SET KONTS=:V, ISBANKA=:B WHERE ISN=:I"));
            u.setParam(u"V", jauns);
            u.setParam(u"B", banka);
        } else {
            u.setSql(QStringLiteral("UPDATE N_KLIENT SET PAPILDKONTI=:V WHERE ISN=:I"));
            // Bank 5 and account ACC2 added to |3:ACC1| give |3:ACC1||5:ACC2|. The bars on both
            // sides are what the split above relies on.
            u.setParam(u"V", papild + QStringLiteral("|%1:%2|").arg(banka).arg(jauns));
        }
        u.setParam(u"I", klients);
        u.exec();
    }
    // The one commit of this import; an exception before it leaves the accounts as they were.
    save.commit();
}

namespace {
// The list's header names its name, address and phone columns first; another CSV file is refused
// before it becomes clients.
void kiOmnivaGalva(QString galva) {
    // A byte order mark still at the start would become part of the first header and keep it from
    // matching.
    if (galva.startsWith(QChar(0xFEFF))) galva.remove(0, 1);
    const QStringList lauki = galva.trimmed().split(QLatin1Char(','));
    // The position in this array is the position of the column in the file, and each entry lists
    // the accepted spellings. Letter case is ignored in the comparison.
    const QStringList vardi[] = {
        {QStringLiteral("Vārds"), QStringLiteral("Nosaukums"), QStringLiteral("Name")},
        {QStringLiteral("Adrese"), QStringLiteral("Address")},
        {QStringLiteral("Tālrunis"), QStringLiteral("Telefons"), QStringLiteral("Phone")}};
    for (int i = 0; i < 3; ++i) {
        QString lauks = lauki.value(i).trimmed();
        // The length test keeps a field made of a single quote mark from being taken for both the
        // opening and the closing one.
        if (lauks.size() >= 2 && lauks.startsWith(QLatin1Char('"')) && lauks.endsWith(QLatin1Char('"')))
            lauks = lauks.mid(1, lauks.size() - 2);
        if (!vardi[i].contains(lauks, Qt::CaseInsensitive))
            throw core::Error(QStringLiteral("Tas nav Omniva klientu saraksts: pirmajā rindā jābūt kolonnām "
                                             "Vārds, Adrese, Tālrunis !!!"));
    }
}
} // namespace

// Checks the header, then cuts the lines into name, phone and address. It throws at the first bad
// line and writes nothing, so the caller gets either the complete list or an exception.
std::vector<OmnivaKlients> OmnivaKlientuRindas(const QByteArray& saturs) {
    const QStringList rindas = QString::fromUtf8(saturs).split(QLatin1Char('\n'));
    kiOmnivaGalva(rindas.value(0));
    std::vector<OmnivaKlients> klienti;
    for (int i = 1; i < rindas.size(); ++i) {
        QString rinda = rindas.at(i);
        // Lines are split at the line feed, so a file with Windows line ends leaves a carriage
        // return on each.
        if (rinda.endsWith(QLatin1Char('\r'))) rinda.chop(1);
        const QString vards = rinda.section(QLatin1Char(','), 0, 0).trimmed();
        // an empty name would overwrite every client without one
        if (vards.isEmpty()) continue;
        const auto kluda = [&](const QString& kas) {
            return core::Error(QStringLiteral("Omniva klientu faila %1. rindā %2 !!!").arg(i + 1).arg(kas));
        };
        // An odd number of quote marks means that a quoted field does not end on its line, and the
        // address could not be cut out between two marks.
        if (rinda.count(QLatin1Char('"')) % 2) throw kluda(QStringLiteral("pēdiņas netiek aizvērtas"));
        // The line Veikals,"Iela, T12",20000000 gives the name Veikals and the address Iela, T12.
        // The comma inside the quotes is counted too, which makes the phone part 3 and not part 2.
        OmnivaKlients k{vards, rinda.section(QLatin1Char(','), 3, 3), rinda.section(QLatin1Char('"'), 1, 1)};
        // The entries refer to the fields of k, so k may be moved into the list just after this
        // check. Text that is too long is refused with its line number, not cut.
        const struct {
            const QString& vertiba;
            int max;
            const char* kas;
        } garumi[] = {{k.vards, 250, "vārds"}, {k.telefons, 200, "tālrunis"}, {k.adrese, 250, "adrese"}};
        for (const auto& g : garumi)
            if (g.vertiba.size() > g.max)
                throw kluda(
                    QStringLiteral("%1 garāks par %2 rakstzīmēm").arg(QString::fromUtf8(g.kas)).arg(g.max));
        klienti.push_back(std::move(k));
    }
    return klienti;
}

// Updates clients by name and adds those that are missing, in one unit of work. The last word of
// an address is either a terminal's code or a postal code, and a lookup in N_MASINA decides which.
void KlientiNoOmnivaCSV(db::Connection& c, const Lietotajs& l, const QString& fails,
                        ui::IProgress& progress) {
    PrasitTiesibas(l, RakstitajaVeids::Klienti, Darbiba::Jauns);
    const QString& lietotajs = l.LietotajaVards;
    // every line is checked before anything is written: a refused file leaves no client behind
    const std::vector<OmnivaKlients> klienti =
        OmnivaKlientuRindas(core::readOuterFile(fails, core::OuterFile::OmnivaClients));
    db::Transaction tr(c);
    tr.start();
    KiVaicajumi sag(c, tr);
    db::SaveScope save(tr);
    const QString ievkods = lietotajs.left(20);
    progress.setRange(int(klienti.size()));
    for (const OmnivaKlients& k : klienti) {
        progress.tick();
        const QString& vards = k.vards;
        const QString& telefons = k.telefons;
        QString adrese = k.adrese;
        QString indekss;
        // Terminal 1 is used when the address has no separate last word or when that word is not a
        // known code.
        qint64 terminals = 1;
        // For Iela, T12 the comma is at 4 and the blank at 5, so the cut is at 5: the last word is
        // T12 and the left part, Iela with its comma, loses the comma below.
        const qsizetype p = qMax(adrese.lastIndexOf(QLatin1Char(',')), adrese.lastIndexOf(QLatin1Char(' ')));
        if (p >= 0) {
            const QString zetons = adrese.mid(p + 1);
            // the separator is a comma and a blank: the address keeps everything before both
            adrese = adrese.left(p);
            if (adrese.endsWith(QLatin1Char(',')) || adrese.endsWith(QLatin1Char(' '))) adrese.chop(1);
            terminals = kiAtslega(sag, QStringLiteral("SELECT FIRST 1 ISN FROM N_MASINA WHERE KODS=:K"),
                                  {{"K", zetons}});
            if (!terminals) {
                terminals = 1;
                // A word that is no terminal's code is kept as the postal code.
                indekss = zetons;
            }
        }
        // One set of parameters serves both statements, so the update and the insert must go on
        // using the same parameter names.
        const db::Params par{{"G", vards.left(250)},  {"M", telefons.left(200)}, {"A", adrese.left(250)},
                             {"P", indekss.left(10)}, {"T", terminals},          {"D", core::now()},
                             {"U", ievkods}};
        // The update is tried first, and its row count tells whether the client exists, which
        // saves a separate search. It goes by name, so clients that share a name are all changed.
        db::Query u(
            c,
            QStringLiteral("UPDATE N_KLIENT SET MOBTELEFONS=:M, ISKLGRUPA=1, PIEGADAT='F', PIRCEJS='T', "
                           "ADRESE=:A, PASTINDEKS=:P, ISMASINA=:T, SPECPVNLIKME=-1, EDITDAT=:D, EDITKODS=:U "
                           "WHERE GNOS=:G"),
            &tr);
        u.setParams(par);
        u.exec();
        if (u.rowsAffected() > 0) continue;
        db::Query n(
            c,
            QStringLiteral("INSERT INTO N_KLIENT (GNOS, MOBTELEFONS, ISKLGRUPA, PIEGADAT, PIRCEJS, ADRESE, "
                           "PASTINDEKS, ISMASINA, SPECPVNLIKME, EDITDAT, IEVDAT, EDITKODS, IEVKODS) VALUES "
                           "(:G, :M, 1, 'F', 'T', :A, :P, :T, -1, :D, :D, :U, :U)"),
            &tr);
        n.setParams(par);
        n.exec();
    }
    save.commit();
}

namespace {
// Numeric cells are used as they are and other cells are parsed as text. Text that is not a
// number, or an empty cell, gives 0.
double kiProcenti(const QVariant& v) {
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
        return v.toDouble();
    return core::parseNumber(KlientuImportaTeksts(v).trimmed()).value_or(0);
}

// The discounts' import adds clients' prices and changes those there are; the discounts are special
// prices, added and changed under their edit letter, as the command asks.
void kiAtlaizuTiesibas(const Lietotajs& l) {
    PrasitTiesibas(l, RakstitajaVeids::Klienti, Darbiba::Jauns);
    PrasitTiesibas(l, RakstitajaVeids::Klienti, Darbiba::Labot);
    PrasitTiesibas(l, RakstitajaVeids::SpecCenas, Darbiba::Labot);
}
} // namespace

// Reads the columns by position, not by header: client code, goods group code, article, discount.
// When a group code is given, the discount goes to the group and the article is not used. A price
// that already exists gets the new discount, and a missing one is added.
KlientuImportaRezultats AtlaidesNoTabulas(db::Connection& c, const Lietotajs& l, const office::SheetTable& t,
                                          const ImportaRindasKluda& kluda, ui::IProgress& progress) {
    kiAtlaizuTiesibas(l);
    db::Transaction tr(c);
    tr.start();
    KiVaicajumi sag(c, tr);
    KiPartijas partijas(tr, progress, int(t.rows.size()));
    // A new price is valid from today to 31 December 2030. A price that is only updated keeps its
    // own dates.
    const QDate sodien = core::today(), beigas(2030, 12, 31);
    int nepievienoti = 0;
    for (const QVector<QVariant>& r : t.rows) {
        const QString kods = KlientuImportaTeksts(r.value(0));
        if (kods.isEmpty()) break;
        if (partijas.apturets()) return partijas.partraukts(nepievienoti);
        const QString grupa = KlientuImportaTeksts(r.value(1)), artikuls = KlientuImportaTeksts(r.value(2));
        const double atlaide = kiProcenti(r.value(3));
        const qint64 klients =
            kiAtslega(sag, QStringLiteral("SELECT FIRST 1 ISN FROM N_KLIENT WHERE IDKODS=:K"), {{"K", kods}});
        const bool grupai = !grupa.isEmpty();
        // An unknown client gives 0 without a search for goods, so the one test below covers a
        // missing client, group or article.
        const qint64 objekts =
            !klients ? 0
            : grupai ? kiAtslega(sag, QStringLiteral("SELECT FIRST 1 ISN FROM N_PRGRUP WHERE GRUPKOD=:G"),
                                 {{"G", grupa}})
                     : kiAtslega(sag, QStringLiteral("SELECT FIRST 1 ISN FROM N_KLPREC WHERE ARTIKULS=:A"),
                                 {{"A", artikuls}});
        if (!objekts) {
            ++nepievienoti;
            // The continue skips the call at the end of the loop, so the row has to be counted
            // here.
            partijas.rinda(nepievienoti);
            continue;
        }
        // only client rows: a department row whose key happens to equal the client's stays as it is
        const qint64 esosa =
            grupai
                ? kiAtslega(sag,
                            QStringLiteral("SELECT FIRST 1 ISN FROM O_CENASPRGRUPAS WHERE ISKLIENT=:K AND "
                                           "ISPRGRUPA=:O ORDER BY ISN"),
                            {{"K", klients}, {"O", objekts}})
                : kiAtslega(sag,
                            QStringLiteral("SELECT FIRST 1 ISN FROM O_SPECCENAS WHERE ISKLIENT=:K AND "
                                           "ISPRECE=:O AND (KLIENTNODALAFLAG IS NULL OR KLIENTNODALAFLAG=1) "
                                           "ORDER BY ISN"),
                            {{"K", klients}, {"O", objekts}});
        const QString tabula = grupai ? QStringLiteral("O_CENASPRGRUPAS") : QStringLiteral("O_SPECCENAS");
        db::Query q(c, &tr);
        if (esosa) {
            // Just the discount changes; the price, flag and dates of the existing row stay.
            q.setSql(QStringLiteral("UPDATE %1 SET ATLAIDE=:A WHERE ISN=:I").arg(tabula));
            q.setParam(u"I", esosa);
        } else {
            // %2 is the column that holds the group or the article, matching the table chosen
            // above.
            q.setSql(QStringLiteral("INSERT INTO %1 (ISKLIENT, %2, CENA_1, ATLAIDE, FLAG, DAT_NO, DAT_LIDZ) "
                                    "VALUES (:K, :O, 0, :A, 2, :N, :L)")
                         .arg(tabula, grupai ? QStringLiteral("ISPRGRUPA") : QStringLiteral("ISPRECE")));
            q.setParam(u"K", klients);
            q.setParam(u"O", objekts);
            q.setParam(u"N", QDateTime(sodien, QTime(0, 0)));
            q.setParam(u"L", QDateTime(beigas, QTime(0, 0)));
        }
        // Both statements name the discount :A, so it is set once for either.
        q.setParam(u"A", atlaide);
        try {
            q.exec();
        } catch (const db::Error& e) {
            static const char* const atslegas[] = {
                "SpecilocenuimportsnoXLSfaila2ClickM1", "SpecilocenuimportsnoXLSfaila2ClickM2",
                "SpecilocenuimportsnoXLSfaila2ClickM3", "SpecilocenuimportsnoXLSfaila2ClickM4"};
            static const char* const teksti[] = {"Neizdevās atjaunot zovade speciālo cenu !!! ",
                                                 "Neizdevās pievienot zovade speciālo cenu!!!\n",
                                                 "Neizdevās atjaunot preču grupu cenu !!! ",
                                                 "Neizdevās pievienot preču grupu cenu!!! "};
            // Picks the key and its default text from the two arrays, which must keep the same
            // order: article update 0, article insert 1, group update 2, group insert 3.
            const int i = (grupai ? 2 : 0) + (esosa ? 0 : 1);
            kluda(TranslateLine(QStringLiteral("Tn_klientSaraksts"), QLatin1String(atslegas[i]),
                                QString::fromUtf8(teksti[i])) +
                  QString::fromUtf8(e.what()));
            ++nepievienoti;
        }
        partijas.rinda(nepievienoti);
    }
    return partijas.beigas(nepievienoti);
}

KlientuImportaRezultats AtlaidesNoXLS(db::Connection& c, const Lietotajs& l, const QString& fails,
                                      const ImportaRindasKluda& kluda, ui::IProgress& progress) {
    // refused before the file is read
    kiAtlaizuTiesibas(l);
    return AtlaidesNoTabulas(c, l, kiLapa(fails), kluda, progress);
}
