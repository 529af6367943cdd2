#pragma once
#include "common/output/DrukasForma.h"
#include "common/output/DrukasFormas.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"

#include <QDate>
#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>

// How each print form of the headless print test gets a document of its kind, as the window that
// starts it hands it over, and a text its pages carry (the report's title when empty). Each folder of
// print forms adds its forms' inputs from a file of its own with `pievienotIevades`.
namespace drukas_ievades {

// The key of the demo document the query finds first.
inline qint64 demoDokuments(db::Connection& c, const char* sql) {
    db::Query q(c, QString::fromLatin1(sql));
    q.open();
    EXPECT_FALSE(q.eof()) << sql;
    return q.eof() ? 0 : q.field(0).asInt64();
}

// A form given the key of a demo document under `parametrs`.
inline std::function<void(TDrukasForma&, db::Connection&)> ar(const char* parametrs, const char* sql) {
    return [parametrs, sql](TDrukasForma& f, db::Connection& c) {
        f.UzstaditParametru(QString::fromLatin1(parametrs), demoDokuments(c, sql));
    };
}

// No run value: the form prints what its defaults select.
inline void bezParametriem(TDrukasForma&, db::Connection&) {}

struct Ievade {
    std::function<void(TDrukasForma&, db::Connection&)> dokuments;
    QString teksts;
};

inline std::map<QString, Ievade>& ievades() {
    static std::map<QString, Ievade> m;
    return m;
}

// Adds the inputs of one folder's forms; used to initialise a namespace-scope constant.
inline bool pievienotIevades(std::map<QString, Ievade> jaunas) {
    ievades().merge(jaunas);
    EXPECT_TRUE(jaunas.empty()) << "a form's input is given twice";
    return true;
}

// The forms a window makes for itself (no library registers them by name), each made as its window
// makes it; a folder adds its own with `pievienotLoguFormas`.
inline std::map<QString, DrukasFormasVeidotajs>& loguFormuVeidotaji() {
    static std::map<QString, DrukasFormasVeidotajs> m;
    return m;
}

inline bool pievienotLoguFormas(std::map<QString, DrukasFormasVeidotajs> jaunas) {
    loguFormuVeidotaji().merge(jaunas);
    EXPECT_TRUE(jaunas.empty()) << "a window's form is given twice";
    return true;
}

} // namespace drukas_ievades
