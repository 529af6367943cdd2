#pragma once
#include "platform/db/DataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/ModelFile.h"
#include "platform/report/Report.h"

#include <QString>
#include <QVariantMap>
#include <functional>

namespace db {
class Connection;
}

// What every print form shares, with no window of its own: one report QuickRep1 over the lines query
// ReportSQL, both read on the connection the form is given (its shared transaction). The preview is the
// only window; its parent is handed to QuickRep1.preview at the run. Every run of it (a preview, a
// print, an export, and each print or save from the preview) first writes the report-run row of the
// operation log (key "ATSKAITE", note: the form's name, a blank and its caption), then
// QuickRep1BeforePrint reads everything anew. After a run to the printer, and only then,
// BloketPecDrukas locks the printed document: a preview, a file saved from it or an export locks
// nothing.
//
//   TPrAtlikumi f(conn);
//   f.Akts = akts;
//   f.QuickRep1.exportFile(path, rep::FileFormat::Pdf);
class TDrukasForma {
public:
    // A4 portrait with 10 mm margins; the report's title is the caption.
    TDrukasForma(db::Connection& db, const QString& name, const QString& caption);
    virtual ~TDrukasForma();
    TDrukasForma(const TDrukasForma&) = delete;
    TDrukasForma& operator=(const TDrukasForma&) = delete;

    rep::Report QuickRep1;
    db::DataSet ReportSQL;

    // The form's name (translations, the log row) and its caption, translated when the user's
    // language is not Latvian.
    const QString& FormasVards() const { return m_vards; }
    virtual QString FormasVirsraksts() const { return m_virsraksts; }
    // The connection every query of the form reads on.
    db::Connection& Savienojums() const { return *m_db; }

    // The form's own part of every run, after the log row: its queries, captions and run fields.
    virtual void QuickRep1BeforePrint() = 0;
    // Empty: the form locks nothing. A register's document is locked through BloketIzdrukato
    // (common/data/DrukasBloks.h), in the register's own way.
    std::function<void()> BloketPecDrukas;

    // The handlers and rows the form's model refers to by name, for loading the model from a file
    // (rep::loadModel); a form whose model names its own adds them to these.
    virtual rep::ModelNames ModelaVardi() const { return {}; }

    // A run value by name (the document's key, the lines' order), for an opener that makes the form
    // by name and knows no members of it; the form reads it at its next run. Invalid when not given.
    void UzstaditParametru(const QString& nosaukums, const QVariant& vertiba) {
        m_parametri[nosaukums] = vertiba;
    }
    QVariant Parametrs(const QString& nosaukums) const { return m_parametri.value(nosaukums); }

protected:
    // Closes ReportSQL and opens it again on the form's connection and its shared transaction,
    // with its key parameter.
    void AtvertRindas(const QString& param, int key);

private:
    void IestatitAtskaiti();
    QVariantMap m_parametri;
    db::Connection* m_db;
    QString m_vards;
    QString m_virsraksts;
    rep::DataSetRows m_rows{ReportSQL};
};
