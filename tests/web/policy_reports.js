// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// What a browser refuses under the page's security policy, as the browser itself reports it: the
// test's web servers send the shipped policy a second time, to be reported only, with this
// collector's address for the reports (report-uri), which every engine honours, headless or not.
// To know that every report of a visit has come, the test makes the page break the policy once
// itself and waits for that report.
'use strict';

const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const { waitFor } = require('./processes');

// The policy the project ships, as its nginx settings state it.
function shippedPolicy() {
  const settings = fs.readFileSync(path.join(__dirname, '..', '..', 'data', 'web', 'server', 'nginx.conf'), 'utf8');
  return /add_header Content-Security-Policy "([^"]+)"/.exec(settings)[1];
}

// Resolves to { policy, reports, settled(driver), stop() } once the collector listens: policy is
// the header's value to report the shipped policy here, reports each report's body so far.
function startPolicyReports() {
  const reports = [];
  const server = http.createServer((request, response) => {
    let body = '';
    request.on('data', (chunk) => { body += chunk; });
    request.on('end', () => {
      reports.push(body);
      response.writeHead(204);
      response.end();
    });
  });
  let checks = 0;
  return new Promise((resolve, reject) => {
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => resolve({
      policy: `${shippedPolicy()}; report-uri http://127.0.0.1:${server.address().port}/`,
      reports,
      // Has the page the driver shows load a picture from another site, which the policy
      // refuses, waits for that report, and resolves to every other report so far.
      async settled(driver) {
        const check = `check-${++checks}.invalid`;
        await driver.evaluate((host) => { new Image().src = `http://${host}/`; }, check);
        await waitFor(`the report of a refusal the test caused (${check})`, () => reports.some((report) => report.includes(check)), 30);
        return reports.filter((report) => !report.includes('.invalid'));
      },
      stop: () => new Promise((closed) => server.close(closed)),
    }));
  });
}

module.exports = { startPolicyReports };
