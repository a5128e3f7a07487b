/*
 * Formats log lines and supplies the default sink, which prints them in colour through spdlog.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace engine {

Log::Sink Log::standardError() {
    auto logger =
        std::make_shared<spdlog::logger>("", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    logger->set_pattern("%T.%e %^%l%$ %v");
    // The captured pointer keeps the logger alive as long as any copy of the sink.
    return [logger](Severity severity, const std::string& line) {
        using namespace spdlog::level;
        // Indexed by `Severity`, so both must keep the same order.
        constexpr level_enum kLevels[] = {level_enum::debug, level_enum::info, level_enum::warn, err};
        logger->log(kLevels[int(severity)], "{}", line);
    };
}

void Log::write(Severity severity, fmt::string_view text, fmt::format_args args) const {
    sink_(severity, fmt::vformat(text, args));
}

} // namespace engine
