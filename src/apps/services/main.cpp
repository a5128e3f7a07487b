/*
 * Runs the internet services as one console process: options fill a Server::Options, an optional
 * JSON file adds configuration, and the server then lives until SIGINT or SIGTERM arrives. The
 * signals are blocked before the server is built and the main thread sleeps in sigwait, so
 * shutdown is an ordinary return that runs the server's destructor.
 */
#include "engine/core/files.h"
#include "services/server.h"

#include <CLI/CLI.hpp>

#include <csignal>

namespace {

using engine::Json;

Json::Record readConfiguration(const std::string& file) {
    const auto text = engine::readFile(file);
    if (!text) throw std::runtime_error("cannot read " + file);
    // Text that does not parse becomes a default Json, so broken JSON and JSON of another kind,
    // such as a list, meet the same test.
    const Json json = Json::parse(*text).value_or(Json());
    if (!json.as<Json::Record>()) throw std::runtime_error(file + " must hold one JSON object");
    return *json.as<Json::Record>();
}

void serveUntilSignalled(const services::Server::Options& options) {
    // Blocked before any thread starts, so that they all leave these signals to this one.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    const services::Server server(options);
    // Asks the server for its port, since port 0 in the options lets the system choose one.
    fmt::print("Serving region {} on {}:{}\n", options.settings.region, options.bind.host, server.port());
    // Into a pipe stdout is fully buffered, and the line would otherwise wait there while the
    // process sleeps.
    std::fflush(stdout);
    int received = 0;
    sigwait(&endings, &received);
}

} // namespace

int main(int argc, char** argv) {
    services::Server::Options options;
    std::string configurationFile;

    CLI::App app("The relay, room list and configuration for internet games of Salvage Crew.",
                 "salvage-services");
    app.set_version_flag("--version", SALVAGE_VERSION);
    app.failure_message(CLI::FailureMessage::help);
    // Applies to options added after it, so it must stay above them; it makes the help show the
    // values already in place.
    app.option_defaults()->always_capture_default();
    app.add_option("--bind", options.bind.host, "The address to listen on; 0.0.0.0 for all")
        ->type_name("ADDRESS");
    app.add_option("--port", options.bind.port,
                   "TCP for the web and UDP for the relay; 0 for any that is free");
    app.add_option("--region", options.settings.region, "The id of this relay's region")->type_name("ID");
    app.add_option("--state", options.stateFolder, "Where a certificate for localhost is kept")
        ->type_name("DIR");
    app.add_option("--config", configurationFile, "A JSON object whose keys replace those of /config.json")
        ->type_name("FILE");
    auto* certificate =
        app.add_option("--cert", options.certificateFile, "A certificate chain")->type_name("PEM");
    auto* key = app.add_option("--key", options.keyFile, "Its private key")->type_name("PEM");
    // Either of the pair alone is a parse error.
    certificate->needs(key);
    key->needs(certificate);
    CLI11_PARSE(app, argc, argv);

    try {
        if (!configurationFile.empty()) options.settings.configuration = readConfiguration(configurationFile);
        serveUntilSignalled(options);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "salvage-services: {}\n", failure.what());
        return 1;
    }
}
