#include "base/json_text.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "base/number_text.h"

namespace phonikon {

void JsonText(std::string& out, const std::string& s) {
    out += nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void JsonZahl(std::string& out, long double x) {
    if (!(std::fabs(x) <= DBL_MAX)) {
        out += "null";
        return;
    }
    out += FormatDouble17(static_cast<double>(x));
}

void JsonKurz(std::string& out, double x) {
    char buf[32];
    out.append(buf, std::to_chars(buf, buf + sizeof buf, x).ptr);
}

}  // namespace phonikon
