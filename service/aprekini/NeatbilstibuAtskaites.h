#pragma once
#include "common/output/DrukasForma.h"
#include "platform/report/Columns.h"

#include <QString>
#include <memory>
#include <vector>

// The consistency checks of the calculation service: seven read-only reports of what does not fit
// together in the database. Each prints in Latvian whatever the user's language, reads its query
// anew at every run on the form's connection (its shared transaction) and writes only the run's log
// row. Every one has the same four bands: the title with the report's title, the firm's name, the
// printing time and the page number; the column captions; one row per finding; a closing line.
class TPrNeatbilstiba : public TDrukasForma {
public:
    // `caption` is the window's caption (the log row's note); `virsraksts` the printed title.
    TPrNeatbilstiba(db::Connection& db, const QString& name, const QString& caption,
                    const QString& virsraksts);

    rep::Band* QRBand1 = nullptr; // title
    rep::Band* QRBand3 = nullptr; // column header
    rep::Band* QRBand2 = nullptr; // detail
    rep::Band* QRBand4 = nullptr; // summary

    // The checks keep their Latvian caption whatever the user's language.
    QString FormasVirsraksts() const override { return m_paraksts; }
    void QuickRep1BeforePrint() override;
    // The query text of the next run.
    virtual QString Vaicajums() const = 0;

protected:
    void Kolonnas(const std::vector<rep::Column>& kolonnas);

private:
    QString m_paraksts;
};

// Payments whose amount differs by a cent or more from the sum of their allocations to waybills.
class TPrApmaksuSummuParbaude : public TPrNeatbilstiba {
public:
    explicit TPrApmaksuSummuParbaude(db::Connection& db);
    QString Vaicajums() const override;
};

// Waybills with a paid sum that no allocation of their client's payments backs, and allocations
// that point to no waybill of the payment's client.
class TPrApmaksatasPZSaitesParbaude : public TPrNeatbilstiba {
public:
    explicit TPrApmaksatasPZSaitesParbaude(db::Connection& db);
    QString Vaicajums() const override;
};

// Waybills whose paid and returned sums together exceed their total.
class TPrPZParmaksuParbaude : public TPrNeatbilstiba {
public:
    explicit TPrPZParmaksuParbaude(db::Connection& db);
    QString Vaicajums() const override;
};

// Allocations whose payment and waybill differ in the approval flag.
class TPrApmPZNelegalizParbaude : public TPrNeatbilstiba {
public:
    explicit TPrApmPZNelegalizParbaude(db::Connection& db);
    QString Vaicajums() const override;
};

// Waybills and buyers' returns whose returned sum disagrees by a cent or more with the returns'
// distribution over waybills.
class TPrAtgriesanasParbaude : public TPrNeatbilstiba {
public:
    explicit TPrAtgriesanasParbaude(db::Connection& db);
    QString Vaicajums() const override;
};

// Waybill headers with a total and no lines, and with lines and no total.
class TPrPZBezsaturaParbaude : public TPrNeatbilstiba {
public:
    explicit TPrPZBezsaturaParbaude(db::Connection& db);
    QString Vaicajums() const override;
};

// Article codes of one goods item that stand in another article column of another goods item: every
// pair of the seven article columns, the same column of two items and two columns of one item aside.
class TPrArtikuluParbaude : public TPrNeatbilstiba {
public:
    explicit TPrArtikuluParbaude(db::Connection& db);
    QString Vaicajums() const override;
};

// The six checks that print together, in the order they print.
std::vector<std::unique_ptr<TPrNeatbilstiba>> NeatbilstibuFormas(db::Connection& db);
