#include "documents/izrakstisana/druka/IzrDrukasForma.h"

#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/Tiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/output/KlientaApmaina.h"
#include "common/stock/Cenas.h"
#include "documents/izrakstisana/IzrakstisanaDati.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"

TIzrDrukasForma::TIzrDrukasForma(QWidget* owner, const QString& name, const QString& caption)
    : TDrukasForma(owner, name, caption) {
    N_ISI.setSelectSql(QStringLiteral("SELECT * FROM N_ISI"));
    N_ISI2.setSelectSql(QStringLiteral("SELECT * FROM N_ISI2"));
    BloketPecDrukas = [this] {
        if (Bloket != Bloksana::Nav) BloketIzdrukato(PavadzISN, Bloket == Bloksana::ArIznemumu);
        if (NodotApmainai) {
            SutitKlientaApmainai(PavadzISN);
            NosutitsApmainai = true;
        }
    };
    QuickRep1.afterPreview = [this] {
        if (NodotApmainai && !NosutitsApmainai) {
            SutitKlientaApmainai(PavadzISN);
            NosutitsApmainai = true;
        }
    };
}

void TIzrDrukasForma::SaktIzdruku() {
    NosutitsApmainai = false;
    db::DataSet& isi = IzrDati ? IzrDati->N_ISI_DB : N_ISI;
    for (db::DataSet* ds : {&isi, &N_ISI2}) {
        ds->close();
        ds->setConnection(GalvenaisSavienojums(), &MainFormDati->ZOVADE_DB_TRAN());
        ds->open();
    }
    Kurss = PavadzimesKurss(PavadzISN, &PavadzValuta);
}

db::Value TIzrDrukasForma::Isi(const QString& column) const {
    const db::DataSet& isi = IzrDati ? IzrDati->N_ISI_DB : N_ISI;
    if (!isi.isEmpty() && isi.hasField(column)) return isi.value(0, column);
    return Isi2(column);
}

db::Value TIzrDrukasForma::Isi2(const QString& column) const {
    if (!N_ISI2.isEmpty() && N_ISI2.hasField(column)) return N_ISI2.value(0, column);
    return {};
}

double PavadzimesKurss(int pavadzime, QString* valuta) {
    db::Query q(GalvenaisSavienojums(),
                QStringLiteral("SELECT PAVADZ_VAL, DATUMS, VAL_KURSS FROM O_PAVOUT WHERE ISN=:ISN"),
                &MainFormDati->ZOVADE_DB_TRAN());
    q.setParam(u"ISN", pavadzime);
    q.open();
    if (q.eof()) return 1;
    const QString val = q.field(u"PAVADZ_VAL").asString();
    if (valuta) *valuta = val;
    double k = q.field(u"VAL_KURSS").asDouble();
    if (!(k > 0)) k = val.trimmed().isEmpty() ? 1 : ValutasKurss(val, q.field(u"DATUMS").asDateTime().date());
    return k > 0 ? k : 1;
}

QString KurssSql(double kurss) {
    return QString::number(kurss, 'g', 15);
}

void BloketIzdrukato(int pavadzime, bool arIznemumu) {
    if (arIznemumu && LietotajaInfo(MainFormDati->LietotajaVards, 2) == QLatin1String("T")) return;
    try {
        db::Transaction t(GalvenaisSavienojums());
        t.start();
        db::SaveScope save(t);
        db::Query u(GalvenaisSavienojums(), QStringLiteral("UPDATE O_PAVOUT SET PZ_BLOK='T' WHERE ISN=:ISN"),
                    &t);
        u.setParam(u"ISN", pavadzime);
        u.exec();
        save.commit();
    } catch (const core::Error& e) {
        MyErrorHandle(QStringLiteral("BloketIzdrukato"), e.message());
    }
}

void SutitKlientaApmainai(int pavadzime) {
    db::Query q(GalvenaisSavienojums(),
                QStringLiteral("SELECT N_KLIENT.FTP_TIPS, N_KLIENT.FTP_TODIR FROM O_PAVOUT, N_KLIENT WHERE "
                               "O_PAVOUT.ISKLIENT = N_KLIENT.ISN AND O_PAVOUT.ISN = :ISN"),
                &MainFormDati->ZOVADE_DB_TRAN());
    q.setParam(u"ISN", pavadzime);
    q.open();
    if (q.eof()) return;
    const int veids = q.field(u"FTP_TIPS").asInt();
    if (veids == 1 || veids == 3) KlientaApmaina().Nodot(pavadzime, veids, q.field(u"FTP_TODIR").asString());
}
