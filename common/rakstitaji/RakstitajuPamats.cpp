#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/Operacijas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "platform/core/DayNumber.h"
#include "platform/core/Error.h"
#include "platform/db/Connection.h"
#include "platform/db/Sql.h"
#include "platform/ui/Messages.h"
#include <QThread>

namespace rakstitaji {

std::function<void(int ms)>& Pauze() {
    static std::function<void(int)> pauze = [](int ms) { QThread::msleep(ulong(ms)); };
    return pauze;
}

db::Connection& Savienojums() {
    return GalvenaisSavienojums();
}

QString Lietotajs() {
    return MainFormDati ? MainFormDati->LietotajaVards.left(20) : QString();
}

QString TF(bool v) {
    return v ? QStringLiteral("T") : QStringLiteral("F");
}

bool DatumsDots(const QDate& d, int robeza) {
    return d.isValid() && core::dayNumber(d) > robeza;
}

QDate NullesDatums() {
    return core::zeroDate();
}

QDate Datums1900() {
    return QDate(1900, 1, 1);
}

int PirmaAtslega(const QString& sql, const db::Params& p) {
    return db::scalar<int>(Savienojums(), sql, p, 0);
}

int AtslegaVaiViens(const QString& tabula, int atslega) {
    if (atslega == 0) return 1;
    return GetNotUseFloat(tabula, atslega, QStringLiteral("ISN")) == 0 ? 1 : atslega;
}

int Ievietot(const QString& tabula, const Kolonnas& kolonnas) {
    QStringList nosaukumi, vietas;
    db::Params p;
    for (const auto& [kolonna, vertiba] : kolonnas) {
        nosaukumi << kolonna;
        vietas << QLatin1Char(':') + kolonna;
        p.set(kolonna, vertiba);
    }
    return int(db::insertReturning(
        Savienojums(),
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) RETURNING ISN")
            .arg(tabula, nosaukumi.join(QStringLiteral(", ")), vietas.join(QStringLiteral(", "))),
        p));
}

void DokumentaSaglabasana::sakt() {
    if (!m_save) m_save.emplace(Savienojums());
}

void DokumentaSaglabasana::Saglabat() {
    if (!m_save) return;
    m_save->commit();
    m_save.reset();
}

namespace {
int rakstitRindu(const Rinda& r) {
    const int isn = Ievietot(r.tabula, r.kolonnas);
    Ierakstits(r.numurs, r.tabula, r.prece, r.piezimes, isn, r.datums);
    if (r.pec) r.pec(isn);
    return isn;
}
} // namespace

int IerakstitRindu(const Rinda& r, const QString& klase, const QString& kludasTeksts, bool kludasLogs,
                   QString* teksts) {
    QString kluda;
    for (int meginajums = 1; meginajums <= MeginajumuSkaits; ++meginajums) {
        try {
            db::SaveScope rinda(Savienojums());
            const int isn = rakstitRindu(r);
            rinda.commit();
            return isn;
        } catch (const core::Error& e) {
            kluda = e.message();
            if (meginajums < MeginajumuSkaits) Pauze()(MeginajumuPauze);
        }
    }
    const QString ievietosana = r.tabula + QStringLiteral("Insert");
    InsertOperacija(QStringLiteral("E"), r.numurs, r.tabula, r.datums, 0,
                    QStringLiteral("Kļūda pie ") + ievietosana + QLatin1Char('=') + kluda, {}, r.prece);
    const QString zina = TranslateLine(klase, ievietosana + QStringLiteral("M1"), kludasTeksts) + kluda;
    if (teksts) *teksts = zina;
    if (kludasLogs) MyErrorHandle(klase + QStringLiteral("::") + ievietosana, zina);
    return 0;
}

int IerakstitVienreiz(const Rinda& r) {
    db::SaveScope rinda(Savienojums());
    const int isn = rakstitRindu(r);
    rinda.commit();
    return isn;
}

void Ierakstits(const QString& numurs, const QString& tabula, int prece, const QString& piezimes, int isn,
                const QDate& datums) {
    InsertOperacijaIB(QStringLiteral("J"), numurs, tabula, datums, isn, piezimes, {}, prece);
}

bool GalvaIr(int galva, const QString& sadala, const QString& atslega, const QString& teksts) {
    if (galva != 0) return true;
    ui::msg().show(TranslateLine(sadala, atslega, teksts));
    return false;
}

} // namespace rakstitaji
