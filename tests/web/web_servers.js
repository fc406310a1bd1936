// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// Debian's nginx and Apache serving a folder as a school would set them up, with the settings the
// project ships (data/web/server/): each on a port of 127.0.0.1, with its configuration, process
// id, logs and locks in a scratch folder of its own, in the foreground and stopped by its process
// id with its workers. The site's folder holds the page's folder `bruchtrainer/`, served at
// /bruchtrainer/ as a school serves it beside its other pages. The programs are named by the
// environment variables NGINX_PROGRAM and APACHE_PROGRAM (CMake finds them). A test may have the
// server send a policy to be reported only besides (policy_reports.js).
'use strict';

const { execFileSync, spawn } = require('node:child_process');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const { stopGroup, waitFor } = require('./processes');

const serverFiles = path.join(__dirname, '..', '..', 'data', 'web', 'server');
const pageFolder = 'bruchtrainer';

// Under root both servers serve as Debian's www-data (Apache refuses to serve as root): it must be
// able to reach the site's folder through the test's own folders, which only their owner may
// enter. Their names stay unknown to others, and the folders go with the test.
function letServersIn(folder) {
  if (process.getuid() !== 0) return;
  const tmp = path.resolve(os.tmpdir());
  for (let current = path.resolve(folder); current.startsWith(tmp) && current !== path.dirname(current);
    current = path.dirname(current)) {
    fs.chmodSync(current, fs.statSync(current).mode | 0o011);
    if (current === tmp) {
      // isolated.py's scratch folder, above its temporary one.
      const above = path.dirname(tmp);
      if (path.basename(above).startsWith('bruchtrainer-test-')) fs.chmodSync(above, fs.statSync(above).mode | 0o011);
      break;
    }
  }
  // The files themselves, and the folders below, to be read.
  execFileSync('chmod', ['-R', 'a+rX', folder]);
}

function nginxConfiguration(scratch, site, port, reported) {
  return `
${process.getuid() === 0 ? 'user www-data;' : ''}
daemon off;
pid ${scratch}/nginx.pid;
error_log ${scratch}/error.log;
# As Debian's nginx.conf: each module package installed loads itself.
include /etc/nginx/modules-enabled/*.conf;
events {
    worker_connections 64;
}
http {
    include /etc/nginx/mime.types;
    default_type application/octet-stream;
    # When each answer ended, its bytes with their headers, what it was, its encoding.
    log_format answers '$msec $bytes_sent $status "$request" "$sent_http_content_encoding"';
    access_log ${scratch}/access.log answers;
    client_body_temp_path ${scratch}/body;
    proxy_temp_path ${scratch}/proxy;
    fastcgi_temp_path ${scratch}/fastcgi;
    uwsgi_temp_path ${scratch}/uwsgi;
    scgi_temp_path ${scratch}/scgi;
    server {
        listen 127.0.0.1:${port};
        root ${site};
        location /${pageFolder}/ {
            include ${serverFiles}/nginx.conf;
            ${reported ? `add_header Content-Security-Policy-Report-Only "${reported}" always;` : ''}
        }
    }
}
`;
}

// Debian's Apache with the modules it enables when installed, and mod_rewrite and mod_headers as
// the settings ask; the site's folder as Debian's /var/www. The settings either in the page
// folder's .htaccess, which the site allows to set types, encodings and headers, or in the site's
// <Directory> block of the page's folder.
function apacheConfiguration(scratch, site, port, reported, inSite) {
  const modules = ['mpm_event', 'authz_core', 'authz_host', 'mime', 'dir', 'filter', 'deflate', 'setenvif',
    'negotiation', 'alias', 'headers', 'rewrite'];
  const include = (name, ending) => `IncludeOptional /etc/apache2/mods-available/${name}.${ending}`;
  return `
ServerRoot /etc/apache2
ServerName 127.0.0.1
DefaultRuntimeDir ${scratch}
PidFile ${scratch}/apache2.pid
Mutex file:${scratch} default
ErrorLog ${scratch}/error.log
CustomLog ${scratch}/access.log "%t \\"%r\\" %>s %b \\"%{Content-Encoding}o\\" %{Sec-Fetch-Dest}i"
${process.getuid() === 0 ? 'User www-data\nGroup www-data' : ''}
${modules.map((name) => include(name, 'load')).join('\n')}
${modules.map((name) => include(name, 'conf')).join('\n')}
Listen 127.0.0.1:${port}
AccessFileName .htaccess
<FilesMatch "^\\.ht">
    Require all denied
</FilesMatch>
<Directory />
    Options FollowSymLinks
    AllowOverride None
    Require all denied
</Directory>
DocumentRoot ${site}
<Directory ${site}>
    Options Indexes FollowSymLinks
    AllowOverride ${inSite ? 'None' : 'FileInfo'}
    Require all granted
    ${reported ? `Header always set Content-Security-Policy-Report-Only "${reported}"` : ''}
</Directory>
${inSite ? `<Directory ${site}/${pageFolder}>
    Include ${serverFiles}/htaccess
</Directory>` : ''}
`;
}

const servers = {
  nginx: {
    program: process.env.NGINX_PROGRAM,
    configuration: nginxConfiguration,
    args: (file, scratch) => ['-c', file, '-e', `${scratch}/error.log`],
    place() {},
  },
  apache: {
    program: process.env.APACHE_PROGRAM,
    configuration: (scratch, site, port, reported) => apacheConfiguration(scratch, site, port, reported, false),
    args: (file) => ['-f', file, '-DFOREGROUND'],
    // The settings as a school copies them beside the page.
    place(site) {
      fs.copyFileSync(path.join(serverFiles, 'htaccess'), path.join(site, pageFolder, '.htaccess'));
    },
  },
  'apache-site': {
    program: process.env.APACHE_PROGRAM,
    configuration: (scratch, site, port, reported) => apacheConfiguration(scratch, site, port, reported, true),
    args: (file) => ['-f', file, '-DFOREGROUND'],
    place() {},
  },
};

// Whether anything answers HTTP at url now.
function answers(url) {
  return new Promise((resolve) => {
    const request = http.get(url, { timeout: 1000 }, (response) => {
      response.resume();
      resolve(true);
    });
    request.on('timeout', () => request.destroy());
    request.on('error', () => resolve(false));
  });
}

// Starts the server of that kind ('nginx', 'apache' or 'apache-site') for site (a folder holding
// the page's folder) on port, and resolves to { pid, url, log(), stop() } once it answers; url is
// the page folder's. reported: a Content-Security-Policy-Report-Only header's value to send too.
async function startWebServer(kind, site, port, reported) {
  const server = servers[kind];
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), `${kind}-`));
  server.place(site);
  letServersIn(site);
  letServersIn(scratch);
  const file = path.join(scratch, `${kind}.conf`);
  fs.writeFileSync(file, server.configuration(scratch, path.resolve(site), port, reported));
  const child = spawn(server.program, server.args(file, scratch), { stdio: ['ignore', 'ignore', 'pipe'], detached: true });
  let said = '';
  let ended = null;
  child.stderr.on('data', (chunk) => { said += chunk; });
  child.on('exit', (code, signal) => { ended = code ?? signal; });
  const url = `http://127.0.0.1:${port}/${pageFolder}/`;
  // What the server wrote of its errors and of each request, to tell why a test failed.
  const log = () => ['error.log', 'access.log'].map((name) => {
    try {
      return fs.readFileSync(path.join(scratch, name), 'utf8');
    } catch {
      return '';
    }
  }).join('');
  try {
    await waitFor(`${kind} on port ${port}`, async () => {
      if (ended !== null) throw new Error(`${kind} ended (${ended}): ${said}${log()}`);
      return answers(url);
    }, 30);
  } catch (error) {
    await stopGroup(child.pid);
    throw error;
  }
  return {
    pid: child.pid, url, log,
    // Ends the server with its workers; its scratch folder goes once none of them writes in it.
    async stop() {
      await stopGroup(child.pid);
      fs.rmSync(scratch, { recursive: true, force: true });
    },
  };
}

module.exports = { pageFolder, startWebServer };
